# Read by cpack before each generator runs: for the .deb and the .rpm
# through cpack_project_config.cmake, for the Windows zip directly.
#
# The time of every file in the packages and the zip, unless the caller
# gives one: the commit's. A source release records it in its file SOURCE_DATE_EPOCH, which
# is read first, so that a tarball and a clone of one commit give the same
# packages even when the tarball has been put under git since (as packaging
# repositories do). A git checkout is asked only when it is argcalc's own:
# sources unpacked inside another repository must not take its commit time.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(recorded ${CPACK_ARGCALC_SOURCE_DIR}/SOURCE_DATE_EPOCH)
  set(epoch "")
  if(EXISTS ${recorded})
    file(STRINGS ${recorded} epoch LIMIT_COUNT 1)
    if(NOT epoch MATCHES "^[0-9]+$")
      message(FATAL_ERROR "${recorded} holds no time in seconds since 1970")
    endif()
  else()
    find_program(ARGCALC_GIT git)
    if(ARGCALC_GIT)
      execute_process(COMMAND ${ARGCALC_GIT} rev-parse --show-toplevel
                      WORKING_DIRECTORY ${CPACK_ARGCALC_SOURCE_DIR}
                      OUTPUT_VARIABLE toplevel OUTPUT_STRIP_TRAILING_WHITESPACE
                      RESULT_VARIABLE status ERROR_QUIET)
      if(status EQUAL 0)
        file(REAL_PATH "${toplevel}" toplevel)
        file(REAL_PATH "${CPACK_ARGCALC_SOURCE_DIR}" source_dir)
        if(toplevel STREQUAL source_dir)
          execute_process(COMMAND ${ARGCALC_GIT} log -1 --format=%ct
                          WORKING_DIRECTORY ${CPACK_ARGCALC_SOURCE_DIR}
                          OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        endif()
      endif()
    endif()
  endif()
  if(epoch MATCHES "^[0-9]+$")
    set(ENV{SOURCE_DATE_EPOCH} ${epoch})
  else()
    message(WARNING "No commit time (no SOURCE_DATE_EPOCH, no file SOURCE_DATE_EPOCH, not a git "
                    "clone of argcalc): the packaged files keep their own times")
  endif()
endif()
