# The documents that go with the program, and the Debian and RPM packages
# (`cmake --workflow --preset package`, or `cpack -G DEB` / `cpack -G RPM`).
#
# With ARGCALC_PACKAGE the build is the one a distribution ships: the program
# is linked dynamically, against the C library only, so that the system can
# update libc under it; the manual page and the changelog are gzipped; the
# copyright file is installed; and nothing of the build's folder or time gets
# into the files, so that two builds of one commit give the same bytes.
# Without it `cmake --install` gives the program and the plain manual page.

option(ARGCALC_PACKAGE
       "Build for the .deb and .rpm: dynamic against libc and libm only, reproducible" OFF)
if(ARGCALC_PACKAGE AND ARGCALC_STATIC)
  message(FATAL_ERROR "ARGCALC_PACKAGE builds a dynamic program: set ARGCALC_STATIC=OFF")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/package_changelog.cmake)

# A placeholder, on the reserved .invalid domain: whoever publishes packages
# sets their own (-DARGCALC_MAINTAINER="Name <address>").
set(ARGCALC_MAINTAINER "argcalc placeholder maintainer <maintainer@argcalc.invalid>"
    CACHE STRING "Maintainer of the packages: name <address>")
# The .rpm's own revision of the version; the .deb has none (a native package).
set(CPACK_RPM_PACKAGE_RELEASE 1)

# ---- The build of the packaged program ----

if(ARGCALC_PACKAGE)
  # Only for what is packaged: a debugger run on the other builds still finds
  # the sources by their full paths. The build folder lies inside the source
  # folder, so its map comes last, which makes g++ try it first. The link
  # takes them too: with link-time optimisation the code, and any debug
  # information (a distribution adds -g), is made there.
  set(path_maps -ffile-prefix-map=${PROJECT_SOURCE_DIR}/= -ffile-prefix-map=${PROJECT_BINARY_DIR}/=)
  target_compile_options(argcalc_core PRIVATE ${path_maps})
  target_compile_options(argcalc PRIVATE ${path_maps})
  target_link_options(argcalc PRIVATE ${path_maps})
  # --as-needed keeps libm only because a function of it is called; the C++
  # run-time parts the program uses (few, if any) are linked in, so that the
  # package does not depend on a given libstdc++ or libgcc_s.
  target_link_options(argcalc PRIVATE -Wl,--as-needed -static-libstdc++ -static-libgcc)
endif()

# ---- Documents ----

set(doc_out ${PROJECT_BINARY_DIR}/doc)
if(ARGCALC_PACKAGE)
  find_program(GZIP gzip REQUIRED)
  # -n leaves out the name and time of the input, -9 is what Debian asks for.
  set(man_gz ${doc_out}/argcalc.1.gz)
  add_custom_command(OUTPUT ${man_gz}
    COMMAND ${GZIP} -9n -c ${PROJECT_SOURCE_DIR}/doc/argcalc.1 > ${man_gz}
    DEPENDS ${PROJECT_SOURCE_DIR}/doc/argcalc.1 VERBATIM)

  # A version is released when its changelog entry is written: the build
  # fails rather than package a version the changelog does not record.
  argcalc_changelog_entries(${PROJECT_SOURCE_DIR}/CHANGELOG.md entries)
  list(GET entries 0 latest)
  if(NOT latest STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "CHANGELOG.md starts with version ${latest}, "
                        "the project is ${PROJECT_VERSION}: add its entry")
  endif()
  argcalc_write_changelogs(${PROJECT_SOURCE_DIR}/CHANGELOG.md argcalc "${ARGCALC_MAINTAINER}"
                           ${CPACK_RPM_PACKAGE_RELEASE}
                           ${doc_out}/changelog.Debian ${doc_out}/changelog.rpm)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
               ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
  set(changelog_gz ${doc_out}/changelog.gz)
  add_custom_command(OUTPUT ${changelog_gz}
    COMMAND ${GZIP} -9n -c ${doc_out}/changelog.Debian > ${changelog_gz}
    DEPENDS ${doc_out}/changelog.Debian VERBATIM)

  add_custom_target(package_documents ALL DEPENDS ${man_gz} ${changelog_gz})

  install(FILES ${man_gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES packaging/copyright ${changelog_gz} DESTINATION ${CMAKE_INSTALL_DOCDIR})
else()
  install(FILES doc/argcalc.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

# The Debian architecture of a cross build's target into `out`, from what the
# compiler says of it: the multiarch folder CMake found its libraries in
# (lib/<triple>), else the triple it builds for (-dumpmachine, asked of the
# target the build names: clang builds for this machine unless told
# --target), through dpkg-architecture. Empty where neither gives one, with
# the reason in `why`.
function(argcalc_debian_architecture out why)
  set(triple "${CMAKE_LIBRARY_ARCHITECTURE}")
  if(NOT triple)
    # With the words that come with the compiler ("zig c++ -target ...").
    separate_arguments(target_option UNIX_COMMAND "${CMAKE_CXX_COMPILER_ARG1}")
    if(CMAKE_CXX_COMPILER_TARGET)
      list(APPEND target_option "${CMAKE_CXX_COMPILE_OPTIONS_TARGET}${CMAKE_CXX_COMPILER_TARGET}")
    endif()
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${target_option} -dumpmachine
                    OUTPUT_VARIABLE triple OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
  find_program(ARGCALC_DPKG_ARCHITECTURE dpkg-architecture)
  set(arch "")
  if(NOT triple)
    set(reason "the compiler ${CMAKE_CXX_COMPILER} names no target triple")
  elseif(NOT ARGCALC_DPKG_ARCHITECTURE)
    string(CONCAT reason "dpkg-architecture (dpkg-dev), which names the architecture of "
                         "${triple}, is not installed")
  else()
    execute_process(COMMAND ${ARGCALC_DPKG_ARCHITECTURE} -t ${triple} -qDEB_HOST_ARCH
                    OUTPUT_VARIABLE arch OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE status ERROR_QUIET)
    if(NOT status EQUAL 0)
      set(arch "")
    endif()
    set(reason "dpkg-architecture knows no Debian architecture for the triple ${triple}")
  endif()
  set(${out} "${arch}" PARENT_SCOPE)
  set(${why} "${reason}" PARENT_SCOPE)
endfunction()

# ---- Packages ----

# The packages cpack makes: both unless one is left out (a processor whose
# .rpm is not released, a machine without rpm).
set(ARGCALC_PACKAGES DEB RPM CACHE STRING "The packages cpack makes: DEB, RPM or both")
set(CPACK_GENERATOR ${ARGCALC_PACKAGES})
foreach(kind IN LISTS ARGCALC_PACKAGES)
  if(NOT kind MATCHES "^(DEB|RPM)$")
    message(FATAL_ERROR "ARGCALC_PACKAGES names ${kind}: it takes DEB, RPM or both")
  endif()
endforeach()

# What cpack runs to make them, looked for now: a missing tool stops the
# configure step, and nothing packs a .deb without its Depends line. The
# .deb of this machine's build takes its dependencies from dpkg-shlibdeps,
# which reads the program's type with file; a cross build's comes from the
# program's symbol versions (readelf, of the cross binutils).
if(ARGCALC_PACKAGE)
  set(package_tools "")
  if("DEB" IN_LIST ARGCALC_PACKAGES AND NOT CMAKE_CROSSCOMPILING)
    list(APPEND package_tools file:file dpkg-shlibdeps:dpkg-dev)
  endif()
  if("RPM" IN_LIST ARGCALC_PACKAGES)
    list(APPEND package_tools rpmbuild:rpm)
  endif()
  set(missing_tools "")
  set(missing_packages "")
  foreach(pair IN LISTS package_tools)
    string(REPLACE ":" ";" pair "${pair}")
    list(GET pair 0 tool)
    list(GET pair 1 debian_package)
    string(MAKE_C_IDENTIFIER "ARGCALC_${tool}" variable)
    string(TOUPPER "${variable}" variable)
    find_program(${variable} ${tool})
    if(NOT ${variable})
      list(APPEND missing_tools "${tool} (Debian package ${debian_package})")
      list(APPEND missing_packages ${debian_package})
    endif()
  endforeach()
  if(missing_tools)
    list(JOIN missing_tools ", " missing_tools)
    list(JOIN missing_packages " " missing_packages)
    list(JOIN ARGCALC_PACKAGES " and " kinds)
    message(FATAL_ERROR "The ${kinds} packages need ${missing_tools}, not found: "
                        "apt-get install ${missing_packages}; or make one kind alone "
                        "(-DARGCALC_PACKAGES=DEB or RPM)")
  endif()
endif()
include(${CMAKE_CURRENT_LIST_DIR}/cpack_identity.cmake)
set(CPACK_PACKAGE_CONTACT "${ARGCALC_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION
    "argcalc evaluates the arithmetic expression given in its arguments
once, in IEEE double precision, and prints the value in plain
fixed-point decimal: never in exponent form, whole numbers with all
their digits, fractions to 15 significant digits. A malformed
expression is echoed with a caret under the first character that
does not fit.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# cpack reads these when it runs: the packaged files then take the time of
# the last commit at that moment, not at the configure step's; and a build
# not configured for packages is refused.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/cpack_project_config.cmake)
set(CPACK_ARGCALC_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/cpack_pre_build.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/cpack_deb_member_modes.cmake)
set(CPACK_ARGCALC_PACKAGE ${ARGCALC_PACKAGE})

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
if(CMAKE_CROSSCOMPILING)
  # dpkg-shlibdeps knows only this machine's C library (the target's, under
  # /usr/<triple>, belongs to a -cross package of this machine), so cpack
  # computes the dependency on libc6 from the versions of the C library's
  # symbols that the program needs (cmake/cpack_project_config.cmake).
  argcalc_debian_architecture(debian_arch why_none)
  if(debian_arch)
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${debian_arch})
  else()
    # The program builds all the same; only a .deb cannot be made.
    message(STATUS "No .deb for this target: ${why_none}")
    set(CPACK_ARGCALC_NO_DEB_BECAUSE "${why_none}")
  endif()
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
  set(CPACK_ARGCALC_LIBC_DEPENDS ON)
  set(CPACK_ARGCALC_PROGRAM ${PROJECT_BINARY_DIR}/argcalc${CMAKE_EXECUTABLE_SUFFIX})
  set(CPACK_ARGCALC_READELF ${CMAKE_READELF})
  set(CPACK_RPM_PACKAGE_ARCHITECTURE ${CMAKE_SYSTEM_PROCESSOR})
else()
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
set(CPACK_RPM_PACKAGE_LICENSE MIT)
set(CPACK_RPM_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_RPM_CHANGELOG_FILE ${doc_out}/changelog.rpm)
# CPack's RPM spec file less the Group and Prefix tags; cpack_project_config.cmake
# makes the .rpm not relocatable.
set(CPACK_RPM_USER_BINARY_SPECFILE ${CMAKE_CURRENT_LIST_DIR}/cpack_rpm_template.in)
set(CPACK_RPM_USER_FILELIST "%license /usr/share/doc/argcalc/copyright")
# The changes are the .rpm's %changelog: the Debian-style file is the .deb's.
set(CPACK_ARGCALC_RPM_LEFT_OUT /usr/share/doc/argcalc/changelog.gz)
# The manual's folders belong to the system, as /usr/share/doc does.
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION /usr/share/man /usr/share/man/man1
    ${CPACK_ARGCALC_RPM_LEFT_OUT})
# The same files as the .deb, with no /usr/lib/.build-id links beside them;
# the build's time and host are kept out of the package as they are out of
# the .deb. The program is cpack's, stripped as the .deb's is: rpmbuild's
# own strip steps would run this machine's strip, which takes .comment out
# of some programs and cannot read another processor's.
set(CPACK_RPM_SPEC_MORE_DEFINE "%define _build_id_links none
%define __brp_strip %{nil}
%define __brp_strip_comment_note %{nil}
%define packager ${ARGCALC_MAINTAINER}
%define use_source_date_epoch_as_buildtime 1
%define clamp_mtime_to_source_date_epoch 1
%define _buildhost reproducible")

include(CPack)
