# The documents, presets and toolchain files say what the build and the table
# of processors say: fails, naming each processor and what it lacks or has
# too much of, when
#   - a file name of the README (argcalc-1.0.0..., argcalc_1.0.0_...) or the
#     manual page's .TH carries another version than the project's, the
#     newest release of CHANGELOG.md is another version, or the manual page's
#     date is not that release's;
#   - a processor other than this machine's own lacks its toolchain file
#     (cmake/toolchains/<name>.cmake, naming its row) or one of its configure,
#     build, test and workflow presets (cmake/presets/processors.json), or
#     these are there for a processor the table does not have;
#   - two processors would make packages of the same name;
#   - the README's Download table lists other tarballs, .deb or .rpm files
#     than the processors packaging/targets releases, with their packages;
#   - the README's Platforms table has not one row for each processor, or
#     marks a released one left out, or a left-out one released;
#   - the README's slowest emulators and their time limit are not the test
#     presets';
#   - CHANGELOG.md's platform line of the coming release (the one of
#     "## Unreleased" if it has one, else the newest release's) names other
#     processors than the table releases.
#   cmake -DARGCALC_SOURCE_DIR=... -DARGCALC_VERSION=1.0.0 -P platform_docs.cmake

cmake_policy(VERSION 3.25)
include(${ARGCALC_SOURCE_DIR}/cmake/targets.cmake)
set(problems "")
macro(problem text)
  string(APPEND problems "\n  ${text}" ${ARGN})
endmacro()

# "once", "twice" or "N times" for the count given, into `out`.
function(times count out)
  if(count EQUAL 1)
    set(${out} once PARENT_SCOPE)
  elseif(count EQUAL 2)
    set(${out} twice PARENT_SCOPE)
  else()
    set(${out} "${count} times" PARENT_SCOPE)
  endif()
endfunction()

# The length of the array `key` of the JSON text `json` into `out`: 0 where
# it has none.
function(json_length json key out)
  string(JSON count ERROR_VARIABLE none LENGTH "${json}" ${key})
  if(none)
    set(count 0)
  endif()
  set(${out} ${count} PARENT_SCOPE)
endfunction()

# How many times `item` is in the list named `list`, into `out`.
function(count_of list item out)
  set(n 0)
  foreach(entry IN LISTS ${list})
    if(entry STREQUAL item)
      math(EXPR n "${n} + 1")
    endif()
  endforeach()
  set(${out} ${n} PARENT_SCOPE)
endfunction()

# Problems naming what the list named `found` lacks of the list named
# `expected` (packaging/targets' unless a fourth argument names another) and
# what it has beyond it: "what: no arm64, mips", "what: foo, not in
# packaging/targets", or both counts of a name the two hold unequally often. Where a variable <expected>_of_<name> lists the processors behind a
# name, they are named.
function(expect_same found expected what)
  set(reference packaging/targets)
  if(ARGC GREATER 3)
    set(reference "${ARGV3}")
  endif()
  set(_all ${${found}} ${${expected}})
  list(REMOVE_DUPLICATES _all)
  set(missing "")
  set(extra "")
  foreach(_name IN LISTS _all)
    count_of(${found} ${_name} found_count)
    count_of(${expected} ${_name} expected_count)
    if(found_count EQUAL expected_count)
      continue()
    endif()
    set(behind "")
    if(DEFINED ${expected}_of_${_name} AND NOT ${expected}_of_${_name} STREQUAL _name)
      list(JOIN ${expected}_of_${_name} ", " behind)
      set(behind " (${behind})")
    endif()
    if(found_count EQUAL 0)
      list(APPEND missing "${_name}${behind}")
    elseif(expected_count EQUAL 0)
      list(APPEND extra ${_name})
    else()
      times(${found_count} found_times)
      times(${expected_count} expected_times)
      problem("${what}: ${_name} ${found_times}, ${reference} has it ${expected_times}${behind}")
    endif()
  endforeach()
  if(missing)
    list(JOIN missing ", " missing)
    problem("${what}: no ${missing}")
  endif()
  if(extra)
    list(JOIN extra ", " extra)
    problem("${what}: ${extra}, not in ${reference}")
  endif()
  set(problems "${problems}" PARENT_SCOPE)
endfunction()

# ---- What the table says ----

argcalc_target_names(names)
set(released_names "")
set(left_out_names "")
set(emulated_names "")
set(deb_archs "")
set(rpm_archs "")
set(debian_of_released "")
set(package_files "")
foreach(name IN LISTS names)
  argcalc_target_row(${name} row)
  if(NOT row_QEMU STREQUAL "-")
    list(APPEND emulated_names ${name})
  endif()
  if(row_RELEASE STREQUAL "yes")
    list(APPEND released_names ${name})
    list(APPEND debian_of_released ${row_DEBIAN})
    list(APPEND debian_of_released_of_${row_DEBIAN} ${name})
    set(made argcalc-${ARGCALC_VERSION}-${name}-linux.tar.gz)
    if(",${row_PACKAGES}," MATCHES ",deb,")
      list(APPEND deb_archs ${row_DEBIAN})
      list(APPEND made argcalc_${ARGCALC_VERSION}_${row_DEBIAN}.deb)
    endif()
    if(",${row_PACKAGES}," MATCHES ",rpm,")
      list(APPEND rpm_archs ${row_UNAME})
      list(APPEND made argcalc-${ARGCALC_VERSION}-1.${row_UNAME}.rpm)
    endif()
    foreach(file IN LISTS made)
      list(APPEND package_files ${file})
      list(APPEND makers_of_${file} ${name})
    endforeach()
  else()
    list(APPEND left_out_names ${row_DEBIAN})
    list(APPEND left_out_names_of_${row_DEBIAN} ${name})
  endif()
endforeach()

# One file of a release for each processor: packaging/release would write
# the second over the first.
list(REMOVE_DUPLICATES package_files)
foreach(file IN LISTS package_files)
  list(LENGTH makers_of_${file} makers)
  if(makers GREATER 1)
    list(JOIN makers_of_${file} " and " both)
    problem("packaging/targets: ${both} both make ${file}")
  endif()
endforeach()

# ---- Each processor's toolchain file and presets ----

# Every processor but this machine's own is built with its toolchain file,
# which names its row.
file(GLOB toolchains RELATIVE ${ARGCALC_SOURCE_DIR}/cmake/toolchains
     ${ARGCALC_SOURCE_DIR}/cmake/toolchains/*.cmake)
set(toolchain_names "")
foreach(toolchain IN LISTS toolchains)
  file(STRINGS ${ARGCALC_SOURCE_DIR}/cmake/toolchains/${toolchain} target
       REGEX "^set\\(ARGCALC_TARGET ")
  if(NOT target)
    continue()
  endif()
  string(REGEX REPLACE "\\.cmake$" "" file_name "${toolchain}")
  string(REGEX REPLACE "^set\\(ARGCALC_TARGET ([^ )]*)\\).*" "\\1" target "${target}")
  if(NOT target STREQUAL file_name)
    problem("cmake/toolchains/${toolchain} is the toolchain file of ${target}, not ${file_name}")
  endif()
  list(APPEND toolchain_names ${file_name})
endforeach()
expect_same(toolchain_names emulated_names "cmake/toolchains/<name>.cmake")

# Each has a configure, build, test and workflow preset of its name, the
# last three of its configure preset.
set(presets_file ${ARGCALC_SOURCE_DIR}/cmake/presets/processors.json)
file(READ ${presets_file} presets)
foreach(kind configure build test workflow)
  set(${kind}_names "")
  json_length("${presets}" ${kind}Presets count)
  foreach(index RANGE ${count})
    if(index EQUAL count)
      break()
    endif()
    string(JSON preset GET "${presets}" ${kind}Presets ${index})
    string(JSON name GET "${preset}" name)
    string(JSON hidden ERROR_VARIABLE no_hidden GET "${preset}" hidden)
    if(NOT no_hidden AND hidden)
      continue()
    endif()
    list(APPEND ${kind}_names ${name})
    set(${kind}_preset_${name} "${preset}")
    if(kind STREQUAL "workflow")
      string(JSON steps LENGTH "${preset}" steps)
      math(EXPR last "${steps} - 1")
      foreach(step RANGE ${last})
        string(JSON uses GET "${preset}" steps ${step} name)
        string(JSON type GET "${preset}" steps ${step} type)
        if(NOT uses STREQUAL name)
          problem("${presets_file}: the workflow preset ${name} runs the ${type} preset ${uses}")
        endif()
      endforeach()
    elseif(NOT kind STREQUAL "configure")
      string(JSON uses ERROR_VARIABLE none GET "${preset}" configurePreset)
      if(NOT uses STREQUAL name)
        problem("${presets_file}: the ${kind} preset ${name} uses the configure preset ${uses}")
      endif()
    endif()
  endforeach()
  expect_same(${kind}_names emulated_names "cmake/presets/processors.json's ${kind} presets")
endforeach()

# The preset files a test preset of processors.json may inherit from: that
# file and those it includes.
set(preset_documents presets)
json_length("${presets}" include include_count)
foreach(index RANGE ${include_count})
  if(index EQUAL include_count)
    break()
  endif()
  string(JSON included GET "${presets}" include ${index})
  file(READ ${ARGCALC_SOURCE_DIR}/cmake/presets/${included} included_presets_${index})
  list(APPEND preset_documents included_presets_${index})
endforeach()

# The test timeout of the test preset `name`, or of the first preset it
# inherits that sets one, into `out` (empty where none does).
function(test_timeout name out)
  set(${out} "" PARENT_SCOPE)
  foreach(document IN LISTS preset_documents)
    string(JSON count ERROR_VARIABLE none LENGTH "${${document}}" testPresets)
    if(none)
      continue()
    endif()
    math(EXPR last "${count} - 1")
    foreach(index RANGE ${last})
      string(JSON preset GET "${${document}}" testPresets ${index})
      string(JSON preset_name GET "${preset}" name)
      if(NOT preset_name STREQUAL name)
        continue()
      endif()
      string(JSON timeout ERROR_VARIABLE none GET "${preset}" execution timeout)
      if(NOT none)
        set(${out} ${timeout} PARENT_SCOPE)
        return()
      endif()
      string(JSON type ERROR_VARIABLE none TYPE "${preset}" inherits)
      set(parents "")
      if(type STREQUAL "STRING")
        string(JSON parents GET "${preset}" inherits)
      elseif(type STREQUAL "ARRAY")
        string(JSON parent_count LENGTH "${preset}" inherits)
        math(EXPR last_parent "${parent_count} - 1")
        foreach(parent_index RANGE ${last_parent})
          string(JSON parent GET "${preset}" inherits ${parent_index})
          list(APPEND parents ${parent})
        endforeach()
      endif()
      foreach(parent IN LISTS parents)
        test_timeout(${parent} timeout)
        if(timeout)
          set(${out} ${timeout} PARENT_SCOPE)
          return()
        endif()
      endforeach()
      return()
    endforeach()
  endforeach()
endfunction()

file(READ ${ARGCALC_SOURCE_DIR}/README.md readme)
file(READ ${ARGCALC_SOURCE_DIR}/doc/platforms.md platforms_doc)

# The README names the slowest emulators, whose presets allow a test more
# minutes than the others'.
if(NOT platforms_doc MATCHES "slowest emulators \\(([^)]*)\\)[^.]*allow a test ([0-9]+) minutes instead of ([0-9]+)")
  problem("README.md does not name the slowest emulators and their time limit "
          "('slowest emulators (...) ... allow a test N minutes instead of M')")
else()
  math(EXPR slow_limit "${CMAKE_MATCH_2} * 60")
  math(EXPR usual_limit "${CMAKE_MATCH_3} * 60")
  string(REGEX MATCHALL "[a-z0-9]+" slow_listed "${CMAKE_MATCH_1}")
  set(slow_names "")
  foreach(name IN LISTS test_names)
    test_timeout(${name} timeout)
    if(timeout STREQUAL slow_limit)
      list(APPEND slow_names ${name})
    elseif(NOT timeout STREQUAL usual_limit)
      problem("the test preset ${name} allows a test '${timeout}' seconds; README.md says "
              "${slow_limit} for the slowest emulators, else ${usual_limit}")
    endif()
  endforeach()
  expect_same(slow_listed slow_names "README.md's slowest emulators"
              "the test presets allowing ${slow_limit} seconds")
endif()

# The table rows of the README's section `heading` whose first cell starts
# with a backquote, into `out`, each with the newline before it. A ";" in a
# row, which would split it in a CMake list, is read as ",".
function(table_rows document heading out)
  string(REGEX MATCH "\n#+ ${heading}\n.*" section "${${document}}")
  string(REGEX REPLACE "^\n#+ ${heading}\n" "" section "${section}")
  string(REGEX REPLACE "\n#+ [^\n]*\n.*" "" section "${section}")
  string(REPLACE ";" "," section "${section}")
  string(REGEX MATCHALL "\n\\| `[^\n]*" rows "${section}")
  set(${out} "${rows}" PARENT_SCOPE)
endfunction()

# ---- Versions and dates ----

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

# The changes not yet released collect under "## Unreleased" on top; the
# newest release is the first "## VERSION (YYYY-MM-DD)" section.
file(READ ${ARGCALC_SOURCE_DIR}/CHANGELOG.md changelog)
string(REGEX MATCH "\n## ([0-9][^ \n]*) \\(([0-9-]+)\\)\n" heading "${changelog}")
set(newest_version "${CMAKE_MATCH_1}")
set(newest_date "${CMAKE_MATCH_2}")
if(NOT heading)
  problem("CHANGELOG.md has no release ('## VERSION (YYYY-MM-DD)')")
else()
  if(NOT newest_version STREQUAL ARGCALC_VERSION)
    problem("CHANGELOG.md's newest release is ${newest_version}, the project is ${ARGCALC_VERSION}")
  endif()
  if(NOT th MATCHES "^\\.TH [^ ]+ [^ ]+ \"?${newest_date}\"? ")
    problem("doc/argcalc.1 has '${th}', not the date of release ${newest_version}, ${newest_date}")
  endif()
endif()

# ---- The Download table ----

# Its rows start with the names of their files.
table_rows(readme Download rows)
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
expect_same(tarballs released_names "README.md's Download table's tarballs")
expect_same(debs deb_archs "README.md's Download table's .deb files")
expect_same(rpms rpm_archs "README.md's Download table's .rpm files")

# ---- The Platforms table ----

# Its rows: | `uname -m` | Debian names | what the suite gives |
table_rows(platforms_doc "Linux processors" rows)
set(listed_released "")
set(listed_left_out "")
foreach(row IN LISTS rows)
  if(NOT row MATCHES "^\n\\|[^|]*\\| ([^|]*) \\| ([^\n]*) \\|$")
    string(STRIP "${row}" row)
    problem("README.md's Platforms table has a row of other cells than `uname -m`, Debian "
            "names and the outcome: ${row}")
    continue()
  elseif(CMAKE_MATCH_1 STREQUAL "Debian")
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
expect_same(listed_released debian_of_released
            "README.md's Platforms table, the processors with results")
expect_same(listed_left_out left_out_names "README.md's Platforms table, the processors left out")

# ---- CHANGELOG.md's platform line ----

# The coming release's: the Unreleased section's, where it has one.
set(line "")
set(source "")
if(changelog MATCHES "\n## Unreleased\n")
  string(REGEX REPLACE ".*\n## Unreleased\n" "" coming "${changelog}")
  string(REGEX REPLACE "\n## .*" "" coming "${coming}")
  string(REGEX MATCH "\n- The same results[^\n]*(\n  [^\n]*)*" line "${coming}")
  set(source "CHANGELOG.md's platform line of the coming release (## Unreleased)")
endif()
if(NOT line AND heading)
  string(FIND "${changelog}" "${heading}" at)
  string(SUBSTRING "${changelog}" ${at} -1 newest)
  string(REGEX REPLACE "^\n## [^\n]*\n" "" newest "${newest}")
  string(REGEX REPLACE "\n## .*" "" newest "${newest}")
  string(REGEX MATCH "\n- The same results[^\n]*(\n  [^\n]*)*" line "${newest}")
  set(source "CHANGELOG.md's platform line of ${newest_version}")
endif()
if(NOT line)
  problem("CHANGELOG.md has no platform line ('- The same results ...') under '## Unreleased' "
          "or its newest release")
else()
  string(REGEX MATCHALL "[a-z0-9]+" words "${line}")
  set(named "")
  foreach(name IN LISTS names)
    list(FIND words ${name} at)
    if(at GREATER -1)
      list(APPEND named ${name})
    endif()
  endforeach()
  expect_same(named released_names "${source}")
endif()

if(problems)
  message(FATAL_ERROR "The documents disagree with the build:${problems}")
endif()
message(STATUS "README.md, doc/argcalc.1, CHANGELOG.md, the presets and the toolchain files agree "
               "with packaging/targets and version ${ARGCALC_VERSION}")
