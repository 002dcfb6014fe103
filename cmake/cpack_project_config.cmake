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

# A cross build's .deb: the program needs libc.so.6 and libm.so.6, both of
# the libc6 package, and libc6 is at least the newest glibc release whose
# symbol versions (GLIBC_2.34, ...) it references. This is what
# dpkg-shlibdeps gives from libc6's symbols file for a native build.
if(CPACK_ARGCALC_LIBC_DEPENDS AND CPACK_GENERATOR STREQUAL "DEB")
  execute_process(COMMAND ${CPACK_ARGCALC_READELF} --dynamic --version-info --wide
                          ${CPACK_ARGCALC_PROGRAM}
                  OUTPUT_VARIABLE dynamic COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[[^]]*\\]" needed "${dynamic}")
  list(TRANSFORM needed REPLACE ".*\\[(.*)\\]" "\\1")
  list(SORT needed)
  if(NOT needed STREQUAL "libc.so.6;libm.so.6")
    message(FATAL_ERROR "${CPACK_ARGCALC_PROGRAM} needs '${needed}', not libc.so.6 and libm.so.6")
  endif()
  string(REGEX MATCHALL "Name: GLIBC_[0-9.]+" versions "${dynamic}")
  list(TRANSFORM versions REPLACE "Name: GLIBC_" "")
  list(SORT versions COMPARE NATURAL ORDER DESCENDING)
  list(GET versions 0 newest)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6 (>= ${newest})")
endif()
