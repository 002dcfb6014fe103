# The end-to-end tables: host programs that run the argcalc executable with
# exact argument vectors, as the settings that end_to_end_settings.cmake
# names say; every one is set before this is included.
include(${CMAKE_CURRENT_LIST_DIR}/end_to_end_settings.cmake)
argcalc_check_end_to_end_settings()

# Sets `out` to the items after it as C++ string literals, each with ", ".
function(set_cpp_strings out)
  set(text "")
  foreach(item IN LISTS ARGN)
    string(APPEND text "\"${item}\", ")
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
set_cpp_strings(ARGCALC_EMULATOR_WORDS ${ARGCALC_EMULATOR})
set_cpp_strings(ARGCALC_EMULATOR_ENV_WORDS ${ARGCALC_EMULATOR_ENV})

set(shell_dir "")
if(ARGCALC_EMULATOR)
  # sh runs "argcalc" from PATH in the documentation checks: a script in a
  # folder of its own starts the executable through the emulator.
  set(shell_dir ${CMAKE_CURRENT_BINARY_DIR}/shell)
  list(JOIN ARGCALC_EMULATOR "' '" quoted)
  set(env_prefix "")
  foreach(entry IN LISTS ARGCALC_EMULATOR_ENV)
    string(APPEND env_prefix "'${entry}' ")
  endforeach()
  file(GENERATE OUTPUT ${shell_dir}/argcalc
       CONTENT "#!/bin/sh\nexec env ${env_prefix}'${quoted}' '${ARGCALC_UNDER_TEST}' \"$@\"\n"
       FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                        WORLD_READ WORLD_EXECUTE)
endif()
if(NOT shell_dir AND TARGET argcalc)
  set(shell_dir "$<TARGET_FILE_DIR:argcalc>")
elseif(NOT shell_dir)
  get_filename_component(shell_dir "${ARGCALC_UNDER_TEST}" DIRECTORY)
endif()
set(ARGCALC_SHELL_DIR "${shell_dir}")
find_program(ARGCALC_STRACE strace)
if(NOT ARGCALC_STRACE)
  set(ARGCALC_STRACE "")
endif()
# Sets `name` to the C++ literal of the condition after it.
function(set_cpp_bool name)
  if(${ARGN})
    set(${name} true PARENT_SCOPE)
  else()
    set(${name} false PARENT_SCOPE)
  endif()
endfunction()
set_cpp_bool(ARGCALC_STATIC_VALUE ARGCALC_STATIC AND NOT ARGCALC_EMULATOR)
set_cpp_bool(ARGCALC_SANITIZED_VALUE ARGCALC_SANITIZE)
set_cpp_bool(ARGCALC_REFERENCE_PLATFORM_VALUE ARGCALC_REFERENCE_PLATFORM)
set_cpp_bool(ARGCALC_WINDOWS_PROGRAM_VALUE ARGCALC_WINDOWS_PROGRAM)
set_cpp_bool(ARGCALC_WASI_PROGRAM_VALUE ARGCALC_WASI_STACK)
set(ARGCALC_MODULE_STACK_VALUE 0)
if(ARGCALC_WASI_STACK)
  set(ARGCALC_MODULE_STACK_VALUE ${ARGCALC_WASI_STACK})
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/argcalc_under_test.hpp.in
               ${CMAKE_CURRENT_BINARY_DIR}/argcalc_under_test.hpp.in @ONLY)
file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/generated/argcalc_under_test.hpp
     INPUT ${CMAKE_CURRENT_BINARY_DIR}/argcalc_under_test.hpp.in)

set(fixture "")
if(ARGCALC_TEST_FIXTURE)
  set(fixture PROPERTIES FIXTURES_REQUIRED ${ARGCALC_TEST_FIXTURE})
endif()

set(here ${CMAKE_CURRENT_LIST_DIR})
add_library(run_argcalc STATIC ${here}/run_argcalc.cpp)
target_include_directories(run_argcalc PUBLIC ${here} ${CMAKE_CURRENT_BINARY_DIR}/generated)
target_link_libraries(run_argcalc PUBLIC GTest::gtest_main)
if(TARGET argcalc)
  add_dependencies(run_argcalc argcalc math_reference stack_reservation start_only)
endif()

add_executable(cli_tests
  ${here}/cli_test.cpp
  ${here}/names_test.cpp
  ${here}/result_kinds_test.cpp
  ${here}/deep_nesting_test.cpp
  ${here}/bytes_test.cpp
  ${here}/long_input_test.cpp
  ${here}/padded_input_test.cpp
  ${here}/memory_limits_test.cpp
  ${here}/difficult_output_test.cpp
  ${here}/fault_injection_test.cpp
)
target_link_libraries(cli_tests PRIVATE run_argcalc)
gtest_discover_tests(cli_tests NO_PRETTY_VALUES DISCOVERY_TIMEOUT 60 ${fixture})

# The examples of the README and the manual page, run for real.
add_executable(doc_tests ${here}/doc_examples.cpp ${here}/doc_examples_test.cpp)
target_link_libraries(doc_tests PRIVATE run_argcalc)
target_compile_definitions(doc_tests PRIVATE ARGCALC_SOURCE_DIR="${ARGCALC_SOURCE_DIR}")
gtest_discover_tests(doc_tests NO_PRETTY_VALUES DISCOVERY_TIMEOUT 60 ${fixture})
