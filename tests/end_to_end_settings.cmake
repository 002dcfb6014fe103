# The settings of the end-to-end tables (end_to_end.cmake), which say what
# they run and how:
#   ARGCALC_UNDER_TEST      the executable (a generator expression will do)
#   ARGCALC_MATH_REFERENCE  the math_reference program built for its target
#   ARGCALC_STACK_RESERVATION   the stack_reservation program built for its
#                           target, or empty: the tests that need it are
#                           then skipped
#   ARGCALC_START_ONLY      the start_only program built for its target, or
#                           empty: the runs under a filled stack are then
#                           skipped
#   ARGCALC_REFERENCE_PLATFORM  ON where the documentation's marked values hold
#   ARGCALC_EMULATOR        what runs it, a list; empty for a native build
#   ARGCALC_EMULATOR_ENV    "NAME=value" entries the emulator needs, a list
#   ARGCALC_WINDOWS_PROGRAM ON when the executable is a Windows one
#   ARGCALC_WASI_STACK      the stack of a WASI module, in bytes; empty for
#                           other executables
#   ARGCALC_TEST_FIXTURE    a test fixture every test requires, or empty
#   ARGCALC_SOURCE_DIR      the project's sources, for the documentation
#
# A build of the project sets them for its own programs (tests/CMakeLists.txt)
# and writes them into its tests/end_to_end_settings.cmake, which the tables
# built alone (host/) read: whoever runs them on another copy of a program
# (an unpacked release file, an installed package) names that file and, on
# the command line, what differs, mostly just ARGCALC_UNDER_TEST.
set(argcalc_end_to_end_settings
  ARGCALC_UNDER_TEST ARGCALC_MATH_REFERENCE ARGCALC_STACK_RESERVATION ARGCALC_START_ONLY
  ARGCALC_REFERENCE_PLATFORM ARGCALC_EMULATOR ARGCALC_EMULATOR_ENV ARGCALC_WINDOWS_PROGRAM
  ARGCALC_WASI_STACK ARGCALC_TEST_FIXTURE ARGCALC_SOURCE_DIR)

# Writes the settings, as they are set here, into the file named: each one
# that its reader has not set already (on the command line, say).
function(argcalc_write_end_to_end_settings file)
  set(text "# Written by the build: the end-to-end tables' settings for its programs.\n")
  foreach(name IN LISTS argcalc_end_to_end_settings)
    if(NOT DEFINED ${name})
      message(FATAL_ERROR "the end-to-end tables' setting ${name} is not set")
    endif()
    string(APPEND text "if(NOT DEFINED ${name})\n  set(${name} [==[${${name}}]==])\nendif()\n")
  endforeach()
  file(GENERATE OUTPUT ${file} CONTENT "${text}")
endfunction()

# Fails unless every setting is set, naming those that are not.
function(argcalc_check_end_to_end_settings)
  set(unset "")
  foreach(name IN LISTS argcalc_end_to_end_settings)
    if(NOT DEFINED ${name})
      list(APPEND unset ${name})
    endif()
  endforeach()
  if(unset)
    list(JOIN unset ", " unset)
    message(FATAL_ERROR "the end-to-end tables' settings ${unset} are not set: name a build's "
                        "tests/end_to_end_settings.cmake as ARGCALC_SETTINGS")
  endif()
endfunction()
