# Code identity of the programs the build makes: each program NAME gets NAME.Info.plist (its
# identifier, name and version) and NAME.sig (identifier, team and SHA-256, signed with Ed25519)
# beside it. Installing copies both unchanged.
#
#   TARSEL_SIGNING_KEY      an Ed25519 private key (PEM) outside the source tree; empty: a key pair
#                           generated once in the build folder, readable by its owner only
#   TARSEL_TEAM_IDENTIFIER  the team written into every shipped program's signature (empty: signed
#                           without a team)
#   TARSEL_TEST_TEAM_IDENTIFIER  the team of every program built under tests/: an installed helper
#                           trusts its own team alone, so no test program is ever served by it
#   TARSEL_BUILD_NUMBER     CFBundleVersion of every program
set(TARSEL_SIGNING_KEY "" CACHE FILEPATH "Ed25519 private key (PEM) that signs the programs")
set(TARSEL_TEAM_IDENTIFIER "TARSELDEV0" CACHE STRING "Team identifier in the programs' signatures")
set(TARSEL_TEST_TEAM_IDENTIFIER "TARSELTEST0" CACHE STRING "Team identifier of the test programs")
if(TARSEL_TEST_TEAM_IDENTIFIER STREQUAL TARSEL_TEAM_IDENTIFIER)
  message(FATAL_ERROR "TARSEL_TEST_TEAM_IDENTIFIER must differ from TARSEL_TEAM_IDENTIFIER")
endif()
set(TARSEL_BUILD_NUMBER "1" CACHE STRING "Build number (CFBundleVersion) of the programs")
set(TARSEL_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)

find_program(TARSEL_OPENSSL openssl REQUIRED)
if(TARSEL_SIGNING_KEY)
  get_filename_component(tarsel_key ${TARSEL_SIGNING_KEY} REALPATH)
  cmake_path(IS_PREFIX CMAKE_SOURCE_DIR ${tarsel_key} NORMALIZE tarsel_key_in_tree)
  get_filename_component(tarsel_build_real ${CMAKE_BINARY_DIR} REALPATH)
  cmake_path(IS_PREFIX tarsel_build_real ${tarsel_key} NORMALIZE tarsel_key_in_build)
  if(tarsel_key_in_tree AND NOT tarsel_key_in_build)
    message(FATAL_ERROR "TARSEL_SIGNING_KEY must not lie in the source tree")
  endif()
else()
  set(tarsel_key ${CMAKE_BINARY_DIR}/signing/signing-key.pem)
  if(NOT EXISTS ${tarsel_key})
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/signing)
    execute_process(
      COMMAND sh -c "umask 077 && exec \"$1\" genpkey -algorithm ed25519 -out \"$2\"" sh
              ${TARSEL_OPENSSL} ${tarsel_key}
      RESULT_VARIABLE tarsel_rc OUTPUT_QUIET ERROR_QUIET)
    if(NOT tarsel_rc EQUAL 0)
      message(FATAL_ERROR "Couldn't generate the build's signing key")
    endif()
  endif()
endif()
set(TARSEL_SIGNING_KEY_FILE ${tarsel_key})

# The anchor: the last 32 bytes of the public key's DER form are the raw Ed25519 key.
execute_process(
  COMMAND ${TARSEL_OPENSSL} pkey -in ${tarsel_key} -pubout -outform DER
          -out ${CMAKE_BINARY_DIR}/signing-public-key.der
  RESULT_VARIABLE tarsel_rc OUTPUT_QUIET ERROR_QUIET)
if(NOT tarsel_rc EQUAL 0)
  message(FATAL_ERROR "The signing key is not a readable Ed25519 private key in PEM form")
endif()
file(READ ${CMAKE_BINARY_DIR}/signing-public-key.der tarsel_public_hex HEX)
string(LENGTH "${tarsel_public_hex}" tarsel_hex_length)
if(NOT tarsel_hex_length EQUAL 88)
  message(FATAL_ERROR "The signing key is not an Ed25519 key")
endif()
string(SUBSTRING "${tarsel_public_hex}" 24 64 tarsel_public_hex)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," TARSEL_ANCHOR_BYTES "${tarsel_public_hex}")
configure_file(${CMAKE_SOURCE_DIR}/Platform/Security/Anchor.h.in
  ${TARSEL_GENERATED_DIR}/Platform/Security/Anchor.h @ONLY)

# tarsel_program_identity(TARGET IDENTIFIER id NAME "Display Name" [INFO key value ...])
function(tarsel_program_identity target)
  cmake_parse_arguments(P "" "IDENTIFIER;NAME" "INFO" ${ARGN})
  if(NOT P_IDENTIFIER OR NOT P_NAME)
    message(FATAL_ERROR "tarsel_program_identity(${target}): IDENTIFIER and NAME are required")
  endif()
  set(entries
    CFBundleIdentifier "${P_IDENTIFIER}"
    CFBundleName "${P_NAME}"
    CFBundleShortVersionString "${PROJECT_VERSION}"
    CFBundleVersion "${TARSEL_BUILD_NUMBER}"
    ${P_INFO})
  set(dict "")
  list(LENGTH entries count)
  math(EXPR last "${count} - 1")
  foreach(i RANGE 0 ${last} 2)
    math(EXPR j "${i} + 1")
    list(GET entries ${i} key)
    list(GET entries ${j} value)
    string(REPLACE "&" "&amp;" value "${value}")
    string(REPLACE "<" "&lt;" value "${value}")
    string(REPLACE ">" "&gt;" value "${value}")
    string(APPEND dict "\t<key>${key}</key>\n\t<string>${value}</string>\n")
  endforeach()
  file(GENERATE OUTPUT "$<TARGET_FILE:${target}>.Info.plist" CONTENT
"<?xml version=\"1.0\" encoding=\"UTF-8\"?>
<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">
<plist version=\"1.0\">
<dict>
${dict}</dict>
</plist>
")
  set(team "${TARSEL_TEAM_IDENTIFIER}")
  cmake_path(IS_PREFIX CMAKE_SOURCE_DIR ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE in_tree)
  file(RELATIVE_PATH from_root ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if(in_tree AND (from_root STREQUAL "tests" OR from_root MATCHES "^tests/"))
    set(team "${TARSEL_TEST_TEAM_IDENTIFIER}")
  endif()
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND tarsel-codesign --key ${TARSEL_SIGNING_KEY_FILE} --identifier ${P_IDENTIFIER}
            --team "${team}" $<TARGET_FILE:${target}>
    VERBATIM)
  add_dependencies(${target} tarsel-codesign)
endfunction()
