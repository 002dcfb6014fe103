# Read by cpack before each generator runs.

if(NOT CPACK_ARGCALC_PACKAGE)
  message(FATAL_ERROR "Packages come from the package preset only "
                      "(cmake --workflow --preset package): this build is not made for one")
endif()

if(CPACK_GENERATOR STREQUAL "DEB" AND CPACK_ARGCALC_NO_DEB_BECAUSE)
  message(FATAL_ERROR "No .deb can be made: ${CPACK_ARGCALC_NO_DEB_BECAUSE}")
endif()
# Without dpkg-shlibdeps CPack would write a .deb with no Depends line and
# call it done: asked for a .deb the configure step did not check for (or
# after the tool went), cpack stops instead.
if(CPACK_GENERATOR STREQUAL "DEB" AND CPACK_DEBIAN_PACKAGE_SHLIBDEPS)
  # Run, not only found: cpack looks for programs under the old policy,
  # which takes a file that cannot be run.
  set(runs ON)
  foreach(tool IN ITEMS dpkg-shlibdeps file)
    find_program(ARGCALC_CPACK_TOOL_${tool} ${tool})
    execute_process(COMMAND ${ARGCALC_CPACK_TOOL_${tool}} --version
                    RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
    if(NOT ARGCALC_CPACK_TOOL_${tool} OR NOT status EQUAL 0)
      set(runs OFF)
    endif()
  endforeach()
  if(NOT runs)
    message(FATAL_ERROR "The .deb's Depends line comes from dpkg-shlibdeps (Debian package "
                        "dpkg-dev), which reads the program's type with file (package file): "
                        "apt-get install dpkg-dev file")
  endif()
endif()

# The .rpm installs where the system's paths say, not under a prefix of the
# installer's choice (CPack's default for it): no Prefix tag.
if(CPACK_GENERATOR STREQUAL "RPM")
  set(CPACK_PACKAGE_RELOCATABLE OFF)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/cpack_commit_time.cmake)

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
