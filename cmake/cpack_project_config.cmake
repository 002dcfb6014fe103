# Read by cpack before each generator runs.

if(NOT CPACK_ARGCALC_PACKAGE)
  message(FATAL_ERROR "Packages come from the package preset only "
                      "(cmake --workflow --preset package): this build is not made for one")
endif()

if(CPACK_GENERATOR STREQUAL "DEB" AND CPACK_ARGCALC_NO_DEB_BECAUSE)
  message(FATAL_ERROR "No .deb can be made: ${CPACK_ARGCALC_NO_DEB_BECAUSE}")
endif()

# The .rpm installs where the system's paths say, not under a prefix of the
# installer's choice (CPack's default for it): no Prefix tag.
if(CPACK_GENERATOR STREQUAL "RPM")
  set(CPACK_PACKAGE_RELOCATABLE OFF)
endif()

# The time of every file in the packages, unless the caller gives one: the
# commit's. A source release records it in its file SOURCE_DATE_EPOCH, which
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

# A cross build's .deb: the program needs libc.so.6, libm.so.6 and, on some
# processors, the dynamic loader itself (ARM's stack protector reads its
# guard from there), all of the libc6 package; and libc6 is at least the
# newest glibc release whose symbol versions (GLIBC_2.34, ...) it references.
# This is what dpkg-shlibdeps gives from libc6's symbols file for a native
# build.
if(CPACK_ARGCALC_LIBC_DEPENDS AND CPACK_GENERATOR STREQUAL "DEB")
  execute_process(COMMAND ${CPACK_ARGCALC_READELF} --dynamic --version-info --wide
                          ${CPACK_ARGCALC_PROGRAM}
                  OUTPUT_VARIABLE dynamic COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[[^]]*\\]" needed "${dynamic}")
  list(TRANSFORM needed REPLACE ".*\\[(.*)\\]" "\\1")
  set(others ${needed})
  list(FILTER others EXCLUDE REGEX "^(libc\\.so\\.6|libm\\.so\\.6|ld-linux[-a-z0-9_.]*\\.so\\.[0-9]+|ld64\\.so\\.[0-9]+)$")
  list(FIND needed libc.so.6 libc_index)
  if(others OR libc_index LESS 0)
    message(FATAL_ERROR "${CPACK_ARGCALC_PROGRAM} needs '${needed}': not the C library alone")
  endif()
  string(REGEX MATCHALL "Name: GLIBC_[0-9.]+" versions "${dynamic}")
  list(TRANSFORM versions REPLACE "Name: GLIBC_" "")
  list(SORT versions COMPARE NATURAL ORDER DESCENDING)
  list(GET versions 0 newest)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6 (>= ${newest})")
endif()
