# The zip for Windows users (`cmake --workflow --preset windows-package`, or
# `cpack -G ZIP` in a Windows build): argcalc.exe, LICENSE and README.md side
# by side in one folder, argcalc-<version>-win64. The program is the static
# one, which needs no DLL beyond the system's.

install(TARGETS argcalc RUNTIME DESTINATION .)
install(FILES LICENSE README.md DESTINATION .)

set(CPACK_GENERATOR ZIP)
include(${CMAKE_CURRENT_LIST_DIR}/cpack_identity.cmake)
set(CPACK_PACKAGE_FILE_NAME argcalc-${PROJECT_VERSION}-win64)
# The same bytes whoever makes it: the commit's time, no owner.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/cpack_commit_time.cmake)
set(CPACK_ARGCALC_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/cpack_zip_rewrite.cmake)
include(CPack)
