# The copies of the version that packaging/bump-version writes agree with the
# project's: fails, naming each file and what it says, where
#   - a file of the sources names a release file or folder with another
#     version (argcalc-X.Y.Z..., argcalc_X.Y.Z_...), or the manual's
#     "argcalc X.Y.Z", or a Debian revision (--newversion X.Y.Z-1) of another;
#   - packaging/rpm/argcalc.spec's Version is another, or its %changelog has
#     not one entry for each release of CHANGELOG.md, with its version and day,
#     newest first.
# CHANGELOG.md's own history is left alone, and so are build folders (any
# holding a CMakeCache.txt, and build/), where an older release may lie
# unpacked, and the packages npm installs (node_modules).
#   cmake -DARGCALC_SOURCE_DIR=... -DARGCALC_VERSION=X.Y.Z -DWORK=folder \
#     -P version_copies.cmake

cmake_policy(VERSION 3.25)
set(problems "")
macro(problem text)
  string(APPEND problems "\n  ${text}" ${ARGN})
endmacro()

# The files under `folder`, but for .git, node_modules and build folders,
# into `out`.
function(source_files folder out)
  file(GLOB entries LIST_DIRECTORIES true "${folder}/*" "${folder}/.[!.]*")
  set(found "")
  foreach(entry IN LISTS entries)
    get_filename_component(name "${entry}" NAME)
    if(IS_SYMLINK "${entry}")
    elseif(IS_DIRECTORY "${entry}")
      if(NOT name MATCHES "^(\\.git|node_modules)$" AND NOT EXISTS "${entry}/CMakeCache.txt"
         AND NOT entry STREQUAL "${ARGCALC_SOURCE_DIR}/build")
        source_files("${entry}" below)
        list(APPEND found ${below})
      endif()
    else()
      list(APPEND found "${entry}")
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

set(rpm_file packaging/rpm/argcalc.spec)
source_files("${ARGCALC_SOURCE_DIR}" files)
set(named "argcalc[-_ ][0-9]+\\.[0-9]+\\.[0-9]+|--newversion [0-9]+\\.[0-9]+\\.[0-9]+-")
foreach(path IN LISTS files)
  file(RELATIVE_PATH file "${ARGCALC_SOURCE_DIR}" "${path}")
  if(file STREQUAL "CHANGELOG.md")
    continue()
  endif()
  file(STRINGS "${path}" lines REGEX "${named}")
  foreach(line IN LISTS lines)
    string(REGEX MATCHALL "${named}" copies "${line}")
    foreach(copy IN LISTS copies)
      string(REGEX MATCH "[0-9]+\\.[0-9]+\\.[0-9]+" version "${copy}")
      if(NOT version STREQUAL ARGCALC_VERSION)
        string(STRIP "${line}" line)
        problem("${file}: ${copy}, not ${ARGCALC_VERSION}: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()

file(STRINGS "${ARGCALC_SOURCE_DIR}/${rpm_file}" rpm_version REGEX "^Version:")
if(NOT rpm_version MATCHES "^Version:[ \t]+${ARGCALC_VERSION}$")
  problem("${rpm_file}: '${rpm_version}', not version ${ARGCALC_VERSION}")
endif()

# argcalc.spec's %changelog entries against those CHANGELOG.md gives: the day
# and the version-release of each, whoever the maintainer.
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/package_changelog.cmake)
file(MAKE_DIRECTORY "${WORK}")
argcalc_write_changelogs(${ARGCALC_SOURCE_DIR}/CHANGELOG.md argcalc "maintainer" 1
                         ${WORK}/changelog.Debian ${WORK}/changelog.rpm)
set(entry "^\\* ([A-Z][a-z][a-z] [A-Z][a-z][a-z] [0-9][0-9] [0-9]+) .* - ([^ ]+)$")
file(STRINGS ${WORK}/changelog.rpm expected REGEX "^\\* ")
file(STRINGS "${ARGCALC_SOURCE_DIR}/${rpm_file}" rpm_lines)
set(found "")
set(in_changelog OFF)
foreach(line IN LISTS rpm_lines)
  if(line STREQUAL "%changelog")
    set(in_changelog ON)
  elseif(in_changelog AND line MATCHES "^\\* ")
    list(APPEND found "${line}")
  endif()
endforeach()
list(TRANSFORM expected REPLACE "${entry}" "\\1 - \\2")
list(TRANSFORM found REPLACE "${entry}" "\\1 - \\2")
if(NOT found STREQUAL expected)
  list(JOIN expected "; " expected_text)
  list(JOIN found "; " found_text)
  problem("${rpm_file}: its %changelog has the entries '${found_text}', CHANGELOG.md gives "
          "'${expected_text}' (packaging/bump-version writes them)")
endif()

if(problems)
  message(FATAL_ERROR "Copies of the version that disagree with the project's ${ARGCALC_VERSION}:"
                      "${problems}")
endif()
