# Tests are GoogleTest programs registered with CTest under one of two labels:
#   unit   - no root, no loop devices, no mounts
#   system - root: loop devices, FUSE mounts, ntfs-3g's own tools as the oracle
find_package(GTest REQUIRED)
include(GoogleTest)

# tarsel_test(NAME LABEL unit|system SOURCES ... LIBRARIES ... [RESOURCE_LOCK LOCK [LOCKED FILTER]])
# RESOURCE_LOCK: no two tests that name the same lock run at the same time; with LOCKED, only the
# tests that the gtest filter FILTER selects take it.
#
# The lock `system_sync` keeps apart the tests that call sync(2) (sfdisk does), which writes out
# every mounted file system on the machine, and the tests whose claim such a write-out would
# fake (a volume written out by its own timer).
function(tarsel_test name)
  cmake_parse_arguments(T "" "LABEL;TIMEOUT;RESOURCE_LOCK;LOCKED" "SOURCES;LIBRARIES" ${ARGN})
  if(NOT T_LABEL)
    message(FATAL_ERROR "tarsel_test(${name}): LABEL unit or system is required")
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 600)
  endif()
  add_executable(${name} ${T_SOURCES})
  tarsel_warnings(${name})
  target_link_libraries(${name} PRIVATE ${T_LIBRARIES} GTest::gtest GTest::gmock GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    TARSEL_BIN_DIR="${CMAKE_BINARY_DIR}/bin"
    TARSEL_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    TARSEL_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
  if(T_RESOURCE_LOCK AND T_LOCKED)
    gtest_discover_tests(${name} TEST_FILTER "-${T_LOCKED}"
      PROPERTIES LABELS ${T_LABEL} TIMEOUT ${T_TIMEOUT}
      DISCOVERY_TIMEOUT 60)
    gtest_discover_tests(${name} TEST_FILTER "${T_LOCKED}"
      PROPERTIES LABELS ${T_LABEL} TIMEOUT ${T_TIMEOUT} RESOURCE_LOCK ${T_RESOURCE_LOCK}
      DISCOVERY_TIMEOUT 60)
  elseif(T_RESOURCE_LOCK)
    gtest_discover_tests(${name}
      PROPERTIES LABELS ${T_LABEL} TIMEOUT ${T_TIMEOUT} RESOURCE_LOCK ${T_RESOURCE_LOCK}
      DISCOVERY_TIMEOUT 60)
  else()
    gtest_discover_tests(${name}
      PROPERTIES LABELS ${T_LABEL} TIMEOUT ${T_TIMEOUT}
      DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

# tarsel_tests_per_file(PREFIX [SYSTEM_LOCK LOCK] LIBRARIES ...): one test program per *_test.cpp
# of the calling folder, named PREFIX_<file>; *_system_test.cpp get the system label (and the
# resource lock SYSTEM_LOCK, when given), the others unit.
# PREFIX_SYSTEM_TESTS in the caller lists the system test targets (for add_dependencies).
function(tarsel_tests_per_file prefix)
  cmake_parse_arguments(T "" "SYSTEM_LOCK" "LIBRARIES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  set(system_targets)
  foreach(src IN LISTS sources)
    get_filename_component(name ${src} NAME_WE)
    set(lock)
    if(name MATCHES "_system_test$")
      set(label system)
      list(APPEND system_targets ${prefix}_${name})
      if(T_SYSTEM_LOCK)
        set(lock RESOURCE_LOCK ${T_SYSTEM_LOCK})
      endif()
    else()
      set(label unit)
    endif()
    tarsel_test(${prefix}_${name} LABEL ${label} SOURCES ${src} LIBRARIES ${T_LIBRARIES} ${lock})
  endforeach()
  set(${prefix}_SYSTEM_TESTS ${system_targets} PARENT_SCOPE)
endfunction()

# tarsel_qt_test(NAME [LABEL unit|system] SOURCES ... LIBRARIES ... [TARGET existing] [ARGS ...]):
# one QtTest or Qt Quick Test program, registered as one CTest test that runs every one of its test
# functions (label unit unless given). It runs offscreen with Qt Quick's software renderer and
# without the desktop's session bus, so that no desktop setting leaks into the test. Its sources go
# through moc, so a test file with Q_OBJECT classes ends with #include "<file>.moc". TARGET runs an
# executable made elsewhere (with ARGS) instead of building one.
set(TARSEL_QT_TEST_ENVIRONMENT
  QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software DBUS_SESSION_BUS_ADDRESS=disabled:
  QT_QUICK_CONTROLS_STYLE=Basic)
function(tarsel_qt_test name)
  cmake_parse_arguments(T "" "LABEL;TIMEOUT;TARGET" "SOURCES;LIBRARIES;ARGS" ${ARGN})
  if(NOT T_LABEL)
    set(T_LABEL unit)
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 600)
  endif()
  if(NOT T_TARGET)
    set(T_TARGET ${name})
    add_executable(${name} ${T_SOURCES})
    tarsel_warnings(${name})
    target_link_libraries(${name} PRIVATE ${T_LIBRARIES} Qt6::Test)
    set_target_properties(${name} PROPERTIES AUTOMOC ON RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_compile_definitions(${name} PRIVATE
      TARSEL_BIN_DIR="${CMAKE_BINARY_DIR}/bin"
      TARSEL_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
      TARSEL_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
      TARSEL_TEST_BINARY_DIR="${CMAKE_CURRENT_BINARY_DIR}")
  endif()
  add_test(NAME ${name} COMMAND ${T_TARGET} ${T_ARGS})
  set_tests_properties(${name} PROPERTIES LABELS ${T_LABEL} TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "${TARSEL_QT_TEST_ENVIRONMENT}")
endfunction()

# tarsel_qt_tests_per_file(PREFIX LIBRARIES ...): one QtTest program per *_qtest.cpp of the calling
# folder, named PREFIX_<file>; *_system_qtest.cpp get the system label, the others unit.
function(tarsel_qt_tests_per_file prefix)
  cmake_parse_arguments(T "" "" "LIBRARIES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_qtest.cpp)
  foreach(src IN LISTS sources)
    get_filename_component(name ${src} NAME_WE)
    if(name MATCHES "_system_qtest$")
      set(label system)
    else()
      set(label unit)
    endif()
    tarsel_qt_test(${prefix}_${name} LABEL ${label} SOURCES ${src} LIBRARIES ${T_LIBRARIES})
  endforeach()
endfunction()
