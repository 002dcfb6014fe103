# Read by cpack before each generator runs.

if(NOT CPACK_ARGCALC_PACKAGE)
  message(FATAL_ERROR "Packages come from the package preset only "
                      "(cmake --workflow --preset package): this build is not made for one")
endif()

# The time of every file in the packages: the last commit's, unless the
# caller gives one. Outside a git checkout (a source archive) the files keep
# their own times.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git log -1 --format=%ct
                  WORKING_DIRECTORY ${CPACK_ARGCALC_SOURCE_DIR}
                  OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE status ERROR_QUIET)
  if(status EQUAL 0 AND epoch MATCHES "^[0-9]+$")
    set(ENV{SOURCE_DATE_EPOCH} ${epoch})
  endif()
endif()
