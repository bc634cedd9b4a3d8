# Configures small projects against cmake/QtFree.cmake: a target that reaches Qt through another
# target, an imported one and a generator expression is refused and named with its chain; one that
# links no Qt passes. Run as cmake -DMODULE_DIR=... -DWORK_DIR=... -DGENERATOR=... -P this file.
file(REMOVE_RECURSE ${WORK_DIR})

function(configure name body expect_failure expect_text)
  set(src ${WORK_DIR}/${name}/src)
  file(WRITE ${src}/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)
project(QtFreeCheck LANGUAGES NONE)
list(APPEND CMAKE_MODULE_PATH ${MODULE_DIR})
include(QtFree)
${body}
")
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${src} -B ${WORK_DIR}/${name}/build -G ${GENERATOR}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(expect_failure AND status EQUAL 0)
    message(FATAL_ERROR "${name}: the check passed a target that links Qt\n${out}${err}")
  endif()
  if(NOT expect_failure AND NOT status EQUAL 0)
    message(FATAL_ERROR "${name}: the check refused a Qt-free target\n${out}${err}")
  endif()
  if(expect_text)
    string(FIND "${err}" "${expect_text}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${name}: expected \"${expect_text}\" in\n${err}")
    endif()
  endif()
endfunction()

set(common "
add_library(Qt6::Core INTERFACE IMPORTED)
add_library(wrapped INTERFACE IMPORTED)
set_property(TARGET wrapped PROPERTY INTERFACE_LINK_LIBRARIES \"\$<LINK_ONLY:Qt6::Core>\")
add_library(plain INTERFACE)
add_library(middle INTERFACE)
add_library(alias_of_middle ALIAS middle)
")

configure(through_targets "${common}
target_link_libraries(middle INTERFACE plain \$<\$<CONFIG:Debug>:wrapped>)
add_library(core INTERFACE)
target_link_libraries(core INTERFACE alias_of_middle)
tarsel_check_qt_free(core missing_target)
" TRUE "core -> middle -> wrapped -> Qt6::Core: this target must not link Qt")

configure(library_path "${common}
add_library(core INTERFACE)
target_link_libraries(core INTERFACE plain /usr/lib/x86_64-linux-gnu/libQt6Gui.so.6)
tarsel_check_qt_free(core)
" TRUE "libQt6Gui")

configure(qt_free "${common}
target_link_libraries(middle INTERFACE plain)
add_library(core INTERFACE)
target_link_libraries(core INTERFACE alias_of_middle -lpthread)
add_library(app INTERFACE)
target_link_libraries(app INTERFACE core Qt6::Core)
tarsel_check_qt_free(core missing_target)
" FALSE "")
