# Run by cpack on the staged files of each package, before it packs them.
# The .deb takes every time from SOURCE_DATE_EPOCH by itself; rpmbuild only
# lowers the times above it, and a file copied from the sources keeps the
# time of its checkout. So every staged file and folder is given that time.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  file(GLOB_RECURSE staged LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
  execute_process(COMMAND touch -h -d @$ENV{SOURCE_DATE_EPOCH} ${staged}
                  COMMAND_ERROR_IS_FATAL ANY)
endif()
