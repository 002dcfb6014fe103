# Writes the RPM %changelog that CHANGELOG.md gives, as the package preset's
# .rpm has it, for packaging/rpm/argcalc.spec (packaging/bump-version):
#   cmake -DARGCALC_SOURCE_DIR=... "-DMAINTAINER=Name <address>" -DOUT=file \
#     -P cmake/rpm_changelog.cmake
cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/package_changelog.cmake)
argcalc_write_changelogs(${ARGCALC_SOURCE_DIR}/CHANGELOG.md argcalc "${MAINTAINER}" 1
                         ${OUT}.debian ${OUT})
file(REMOVE ${OUT}.debian)
