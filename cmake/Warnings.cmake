# Warnings as errors on our own code. Code we take from elsewhere (ntfs-3g's ntfsprogs) is compiled
# without this.
function(tarsel_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror
    $<$<COMPILE_LANGUAGE:C>:-Wstrict-prototypes -Wmissing-prototypes>
    $<$<COMPILE_LANGUAGE:CXX>:-Wnon-virtual-dtor>)
endfunction()
