# NTFS3G_SOURCE_DIR: ntfs-3g's unpacked Debian source package of the installed library version, from
# scripts/fetch-ntfs-source (verified by apt and dpkg-source, cached outside the source tree).
if(NOT NTFS3G_SOURCE_DIR OR NOT EXISTS "${NTFS3G_SOURCE_DIR}/ntfsprogs/mkntfs.c")
  execute_process(
    COMMAND ${CMAKE_SOURCE_DIR}/scripts/fetch-ntfs-source
    OUTPUT_VARIABLE fetched OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE fetch_result)
  if(NOT fetch_result EQUAL 0 OR NOT EXISTS "${fetched}/ntfsprogs/mkntfs.c")
    message(FATAL_ERROR "Could not fetch ntfs-3g's source package (scripts/fetch-ntfs-source)")
  endif()
  set(NTFS3G_SOURCE_DIR "${fetched}" CACHE PATH "ntfs-3g source package of the installed version" FORCE)
endif()
message(STATUS "ntfs-3g sources: ${NTFS3G_SOURCE_DIR}")
