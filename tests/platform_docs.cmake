# The documents say what the build and the table of processors say: fails,
# naming each disagreement, when
#   - a file name of the README (argcalc-1.0.0..., argcalc_1.0.0_...) or the
#     manual page's .TH carries another version than the project's;
#   - the README's Download table lists other tarballs, .deb or .rpm files
#     than the processors packaging/targets releases, with their packages;
#   - the README's Platforms table names other processors than the table, or
#     marks a released one left out, or a left-out one released;
#   - CHANGELOG.md's platform line for the newest version names other
#     processors than the table releases.
#   cmake -DARGCALC_SOURCE_DIR=... -DARGCALC_VERSION=1.0.0 -P platform_docs.cmake

cmake_policy(VERSION 3.25)
include(${ARGCALC_SOURCE_DIR}/cmake/targets.cmake)
set(problems "")
macro(problem text)
  string(APPEND problems "\n  ${text}")
endmacro()

# Sorted, de-duplicated, as one string for messages and comparisons.
function(as_set out)
  set(items ${ARGN})
  list(REMOVE_DUPLICATES items)
  list(SORT items)
  list(JOIN items " " text)
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# A problem unless the lists named `found` and `expected` hold the same
# names, whatever their order.
macro(expect_same found expected what)
  as_set(found_text ${${found}})
  as_set(expected_text ${${expected}})
  if(NOT found_text STREQUAL expected_text)
    problem("${what} '${found_text}'; packaging/targets has '${expected_text}'")
  endif()
endmacro()

# ---- What the table says ----

argcalc_target_names(names)
set(released_names "")
set(left_out_names "")
set(deb_archs "")
set(rpm_archs "")
set(debian_of_released "")
foreach(name IN LISTS names)
  argcalc_target_row(${name} row)
  if(row_RELEASE STREQUAL "yes")
    list(APPEND released_names ${name})
    list(APPEND debian_of_released ${row_DEBIAN})
    if(",${row_PACKAGES}," MATCHES ",deb,")
      list(APPEND deb_archs ${row_DEBIAN})
    endif()
    if(",${row_PACKAGES}," MATCHES ",rpm,")
      list(APPEND rpm_archs ${row_UNAME})
    endif()
  else()
    list(APPEND left_out_names ${row_DEBIAN})
  endif()
endforeach()

file(READ ${ARGCALC_SOURCE_DIR}/README.md readme)

# The table rows of the README's section `heading` whose first cell starts
# with a backquote, into `out`, each with the newline before it.
function(table_rows heading out)
  string(REGEX MATCH "\n## ${heading}\n.*" section "${readme}")
  string(REGEX REPLACE "^\n## ${heading}\n" "" section "${section}")
  string(REGEX REPLACE "\n## [^\n]*\n.*" "" section "${section}")
  string(REGEX MATCHALL "\n\\| `[^\n]*" rows "${section}")
  set(${out} "${rows}" PARENT_SCOPE)
endfunction()

# ---- Versions ----

string(REGEX MATCHALL "argcalc[-_][0-9]+\\.[0-9]+\\.[0-9]+" versioned "${readme}")
foreach(name IN LISTS versioned)
  string(REGEX REPLACE "^argcalc[-_]" "" version "${name}")
  if(NOT version STREQUAL ARGCALC_VERSION)
    problem("README.md names ${name}, not version ${ARGCALC_VERSION}")
  endif()
endforeach()
if(NOT versioned)
  problem("README.md names no file of a version")
endif()
file(STRINGS ${ARGCALC_SOURCE_DIR}/doc/argcalc.1 th REGEX "^\\.TH ")
if(NOT th MATCHES "\"argcalc ${ARGCALC_VERSION}\"")
  problem("doc/argcalc.1 has '${th}', not \"argcalc ${ARGCALC_VERSION}\"")
endif()

# ---- The Download table ----

# Its rows start with the names of their files.
table_rows(Download rows)
set(tarballs "")
set(debs "")
set(rpms "")
foreach(row IN LISTS rows)
  string(REGEX REPLACE "^\n\\| ([^|]*)\\|.*" "\\1" files "${row}")
  string(REGEX MATCHALL "`[^`]+`" files "${files}")
  foreach(file IN LISTS files)
    if(file MATCHES "^`argcalc-[^-]+-(.+)-linux\\.tar\\.gz`$")
      list(APPEND tarballs ${CMAKE_MATCH_1})
    elseif(file MATCHES "^`argcalc_[^_]+_(.+)\\.deb`$")
      list(APPEND debs ${CMAKE_MATCH_1})
    elseif(file MATCHES "^`argcalc-[^-]+-1\\.(.+)\\.rpm`$")
      list(APPEND rpms ${CMAKE_MATCH_1})
    endif()
  endforeach()
endforeach()
expect_same(tarballs released_names "README.md's Download table has tarballs for")
expect_same(debs deb_archs "README.md's Download table has .deb files for")
expect_same(rpms rpm_archs "README.md's Download table has .rpm files for")

# ---- The Platforms table ----

# Its rows: | `uname -m` | Debian names | what the suite gives |
table_rows(Platforms rows)
set(listed_released "")
set(listed_left_out "")
foreach(row IN LISTS rows)
  if(NOT row MATCHES "^\n\\|[^|]*\\| ([^|]*) \\| ([^\n]*) \\|$" OR CMAKE_MATCH_1 STREQUAL "Debian")
    continue()
  endif()
  set(outcome "${CMAKE_MATCH_2}")
  string(REGEX MATCHALL "[a-z0-9]+" archs "${CMAKE_MATCH_1}")
  if(outcome MATCHES "^(left out|refused)")
    list(APPEND listed_left_out ${archs})
  else()
    list(APPEND listed_released ${archs})
  endif()
endforeach()
expect_same(listed_released debian_of_released "README.md's Platforms table gives results for")
expect_same(listed_left_out left_out_names "README.md's Platforms table leaves out")

# ---- CHANGELOG.md ----

file(READ ${ARGCALC_SOURCE_DIR}/CHANGELOG.md changelog)
string(REGEX MATCH "\n## [0-9][^\n]*\n.*" newest "${changelog}")
string(REGEX REPLACE "^\n## [^\n]*\n" "" newest "${newest}")
string(REGEX REPLACE "\n## .*" "" newest "${newest}")
string(REGEX MATCH "\n- The same results[^\n]*(\n  [^\n]*)*" line "${newest}")
if(NOT line)
  problem("CHANGELOG.md's newest entry has no platform line ('- The same results ...')")
else()
  string(REGEX MATCHALL "[a-z0-9]+" words "${line}")
  set(named "")
  foreach(name IN LISTS names)
    list(FIND words ${name} at)
    if(at GREATER -1)
      list(APPEND named ${name})
    endif()
  endforeach()
  expect_same(named released_names "CHANGELOG.md's platform line names")
endif()

if(problems)
  message(FATAL_ERROR "The documents disagree with the build:${problems}")
endif()
message(STATUS "README.md, doc/argcalc.1 and CHANGELOG.md agree with packaging/targets and version ${ARGCALC_VERSION}")
