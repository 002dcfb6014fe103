# Run by cpack on the Windows zip it has just made: the zip is made again from
# the same staged files by `cmake -E tar`, whose entries are owned by 0:0 and
# take all three times (modified, accessed, changed) from SOURCE_DATE_EPOCH.
# CPack's ZIP generator records the builder's uid and gid in every entry, so
# two users would get two zips. The entries go in name order, not in the
# order the file system lists them.
file(GLOB_RECURSE staged RELATIVE "${CPACK_TOPLEVEL_DIRECTORY}"
     "${CPACK_TEMPORARY_DIRECTORY}/*")
list(SORT staged)
if(NOT staged)
  message(FATAL_ERROR "No staged files in ${CPACK_TEMPORARY_DIRECTORY}")
endif()
foreach(zip IN LISTS CPACK_PACKAGE_FILES)
  file(REMOVE "${zip}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf "${zip}" --format=zip -- ${staged}
                  WORKING_DIRECTORY "${CPACK_TOPLEVEL_DIRECTORY}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
