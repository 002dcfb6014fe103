# Run by cpack on the staged files of each package, before it packs them.
# cpack makes the staged folders with the modes the umask of its run gives
# (0700 under umask 077): every folder of the packages is made rwxr-xr-x
# whoever builds them; the files already have theirs from the install rules.
# The .deb takes every time from SOURCE_DATE_EPOCH by itself; rpmbuild only
# lowers the times above it, and a file copied from the sources keeps the
# time of its checkout: so every staged file and folder is given that time.
file(GLOB_RECURSE staged LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(path IN LISTS staged)
  if(IS_DIRECTORY "${path}" AND NOT IS_SYMLINK "${path}")
    file(CHMOD "${path}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                     GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endif()
endforeach()
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND touch -h -d @$ENV{SOURCE_DATE_EPOCH} ${staged}
                  COMMAND_ERROR_IS_FATAL ANY)
endif()
