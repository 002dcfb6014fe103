# The documents, presets and toolchain files say what the build and
# packaging/targets, the table of processors, say. Run as the test
# PlatformDocs:
#   cmake -DARGCALC_SOURCE_DIR=... -DARGCALC_VERSION=1.0.0 -P platform_docs.cmake
# It fails with one line for each disagreement, naming the file and the
# processor, when
#   - two processors of the table would make release files of one name;
#   - a processor other than this machine's own lacks its toolchain file
#     (cmake/toolchains/<name>.cmake, naming its row), or one of its
#     configure, build, test and workflow presets (cmake/presets/
#     processors.json, the last three using its configure preset), or these
#     are there for a processor the table does not have;
#   - a test preset allows another time than the one doc/platforms.md gives
#     for the slowest emulators, or than the usual one, or those it names are
#     not the ones allowed the longer time;
#   - a file name in README.md or doc/*.md (argcalc-1.0.0..., argcalc_1.0.0_...)
#     or the manual page's .TH has another version than the project's, the
#     newest release of CHANGELOG.md is another, or the manual page's date
#     is not that release's;
#   - README.md's Download table lists other tarballs, .deb or .rpm files than
#     the table's released processors make;
#   - doc/platforms.md's table of Linux processors has not one row for each
#     processor, or marks a released one left out, or a left-out one released;
#   - CHANGELOG.md's platform line of the coming release ("- The same
#     results ...", under "## Unreleased" if it has one there, else under the
#     newest release) names other processors than the table releases;
#   - the layout in doc/maintaining.md names a folder the sources lack, or,
#     in a git clone, lacks a folder that holds tracked files;
#   - a link of README.md, doc/*.md or packaging/platform-notes.md finds no
#     file of the sources, or no heading of the anchor it names.

cmake_policy(VERSION 3.25)
set(top ${ARGCALC_SOURCE_DIR})
include(${top}/cmake/targets.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/markdown.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/doc_checks.cmake)

# ---- What packaging/targets says ----

argcalc_target_names(all_names)
set(emulated "")         # each processor but this machine's own
set(released "")         # those a release carries
set(released_debian "")  # their Debian names
set(left_out_debian "")  # the Debian names of those it leaves out
set(deb_architectures "")
set(rpm_architectures "")
set(release_files "")    # "file processor" for each package file made
foreach(name IN LISTS all_names)
  argcalc_target_row(${name} row)
  if(NOT row_QEMU STREQUAL "-")
    list(APPEND emulated ${name})
  endif()
  if(NOT row_RELEASE STREQUAL "yes")
    list(APPEND left_out_debian ${row_DEBIAN})
    continue()
  endif()
  list(APPEND released ${name})
  list(APPEND released_debian ${row_DEBIAN})
  list(APPEND release_files "argcalc-${ARGCALC_VERSION}-${name}-linux.tar.gz ${name}")
  if(",${row_PACKAGES}," MATCHES ",deb,")
    list(APPEND deb_architectures ${row_DEBIAN})
    list(APPEND release_files "argcalc_${ARGCALC_VERSION}_${row_DEBIAN}.deb ${name}")
  endif()
  if(",${row_PACKAGES}," MATCHES ",rpm,")
    list(APPEND rpm_architectures ${row_UNAME})
    list(APPEND release_files "argcalc-${ARGCALC_VERSION}-1.${row_UNAME}.rpm ${name}")
  endif()
endforeach()

# packaging/release would write the second processor's file over the first's.
set(file_names ${release_files})
list(TRANSFORM file_names REPLACE " .*" "")
list(REMOVE_DUPLICATES file_names)
foreach(file IN LISTS file_names)
  set(makers "")
  foreach(entry IN LISTS release_files)
    string(REPLACE " " ";" entry "${entry}")
    list(GET entry 0 made)
    list(GET entry 1 maker)
    if(made STREQUAL file)
      list(APPEND makers ${maker})
    endif()
  endforeach()
  list(LENGTH makers count)
  if(count GREATER 1)
    list(JOIN makers " and " makers)
    problem("packaging/targets: ${makers} both make ${file}")
  endif()
endforeach()

# ---- Each processor's toolchain file ----

# cmake/toolchains/<name>.cmake says set(ARGCALC_TARGET <name>); the other
# toolchain files (mingw-w64, WASI, zig) say nothing of the kind.
file(GLOB toolchains RELATIVE ${top}/cmake/toolchains ${top}/cmake/toolchains/*.cmake)
set(toolchain_names "")
foreach(toolchain IN LISTS toolchains)
  file(STRINGS ${top}/cmake/toolchains/${toolchain} target REGEX "^set\\(ARGCALC_TARGET ")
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
compare_names(WHAT "cmake/toolchains/<name>.cmake" FOUND ${toolchain_names} EXPECTED ${emulated})

# ---- Each processor's presets ----

# A configure, build, test and workflow preset of its name, the last three
# using its configure preset; hidden presets are the ones they inherit.
set(presets_file ${top}/cmake/presets/processors.json)
file(READ ${presets_file} presets)
set(test_presets "")
foreach(kind configure build test workflow)
  set(names "")
  json_indices(indices "${presets}" ${kind}Presets)
  foreach(index IN LISTS indices)
    string(JSON name GET "${presets}" ${kind}Presets ${index} name)
    json_get_or_empty(hidden "${presets}" ${kind}Presets ${index} hidden)
    if(hidden)
      continue()
    endif()
    list(APPEND names ${name})
    if(kind STREQUAL "workflow")
      json_indices(steps "${presets}" ${kind}Presets ${index} steps)
      foreach(step IN LISTS steps)
        string(JSON uses GET "${presets}" ${kind}Presets ${index} steps ${step} name)
        string(JSON type GET "${presets}" ${kind}Presets ${index} steps ${step} type)
        if(NOT uses STREQUAL name)
          problem("${presets_file}: the workflow preset ${name} runs the ${type} preset ${uses}")
        endif()
      endforeach()
    elseif(NOT kind STREQUAL "configure")
      json_get_or_empty(uses "${presets}" ${kind}Presets ${index} configurePreset)
      if(NOT uses STREQUAL name)
        problem("${presets_file}: the ${kind} preset ${name} uses the configure preset ${uses}")
      endif()
    endif()
  endforeach()
  compare_names(WHAT "cmake/presets/processors.json's ${kind} presets"
                FOUND ${names} EXPECTED ${emulated})
  if(kind STREQUAL "test")
    set(test_presets ${names})
  endif()
endforeach()

# The files where a test preset of processors.json or one it inherits may
# stand: that file and those it includes.
set(preset_files ${presets_file})
json_indices(indices "${presets}" include)
foreach(index IN LISTS indices)
  string(JSON included GET "${presets}" include ${index})
  list(APPEND preset_files ${top}/cmake/presets/${included})
endforeach()

# The time a test is allowed under the test preset `name` (its own
# execution timeout, else the first its parents give), "" where none gives
# one, into `out`.
function(test_timeout name out)
  foreach(preset_file IN LISTS preset_files)
    file(READ ${preset_file} json)
    json_indices(indices "${json}" testPresets)
    foreach(index IN LISTS indices)
      string(JSON preset GET "${json}" testPresets ${index})
      string(JSON preset_name GET "${preset}" name)
      if(NOT preset_name STREQUAL name)
        continue()
      endif()
      json_get_or_empty(timeout "${preset}" execution timeout)
      if(NOT timeout STREQUAL "")
        set(${out} ${timeout} PARENT_SCOPE)
        return()
      endif()
      # "inherits" is one name or an array of them.
      string(JSON type ERROR_VARIABLE absent TYPE "${preset}" inherits)
      set(parents "")
      if(type STREQUAL "STRING")
        string(JSON parents GET "${preset}" inherits)
      elseif(type STREQUAL "ARRAY")
        json_indices(parent_indices "${preset}" inherits)
        foreach(parent_index IN LISTS parent_indices)
          string(JSON parent GET "${preset}" inherits ${parent_index})
          list(APPEND parents ${parent})
        endforeach()
      endif()
      foreach(parent IN LISTS parents)
        test_timeout(${parent} timeout)
        if(NOT timeout STREQUAL "")
          set(${out} ${timeout} PARENT_SCOPE)
          return()
        endif()
      endforeach()
      set(${out} "" PARENT_SCOPE)
      return()
    endforeach()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

# ---- doc/platforms.md: the slowest emulators' time limit ----

set(platforms_file doc/platforms.md)
read_document(${platforms_file} platforms)
string(REGEX REPLACE "[ \t\n]+" " " platforms_prose "${platforms}")
if(NOT platforms_prose MATCHES
   "slowest emulators \\(([^)]*)\\)[^.]*allow a test ([0-9]+) minutes instead of ([0-9]+)")
  problem("${platforms_file} does not name the slowest emulators and their time limit "
          "('slowest emulators (...) ... allow a test N minutes instead of M')")
else()
  words_of("${CMAKE_MATCH_1}" slow_listed)
  math(EXPR slow_limit "${CMAKE_MATCH_2} * 60")
  math(EXPR usual_limit "${CMAKE_MATCH_3} * 60")
  set(slow_presets "")
  foreach(name IN LISTS test_presets)
    test_timeout(${name} timeout)
    if(timeout STREQUAL slow_limit)
      list(APPEND slow_presets ${name})
    elseif(NOT timeout STREQUAL usual_limit)
      problem("the test preset ${name} allows a test '${timeout}' seconds; ${platforms_file} "
              "says ${slow_limit} for the slowest emulators, else ${usual_limit}")
    endif()
  endforeach()
  compare_names(WHAT "${platforms_file}'s slowest emulators" FOUND ${slow_listed}
                EXPECTED ${slow_presets} REFERENCE "the test presets allowing ${slow_limit} seconds")
endif()

# ---- Versions and dates ----

# Every file name of a version, in the README and the maintainers' documents.
read_document(README.md readme)
file(GLOB maintainers_documents RELATIVE ${top} ${top}/doc/*.md)
set(versioned_found FALSE)
foreach(document README.md ${maintainers_documents})
  file(READ ${top}/${document} text)
  string(REGEX MATCHALL "argcalc[-_][0-9]+\\.[0-9]+\\.[0-9]+" versioned "${text}")
  foreach(file_name IN LISTS versioned)
    set(versioned_found TRUE)
    string(REGEX REPLACE "^argcalc[-_]" "" version "${file_name}")
    if(NOT version STREQUAL ARGCALC_VERSION)
      problem("${document} names ${file_name}, not version ${ARGCALC_VERSION}")
    endif()
  endforeach()
endforeach()
if(NOT versioned_found)
  problem("README.md names no file of a version")
endif()

file(STRINGS ${top}/doc/argcalc.1 th REGEX "^\\.TH ")
if(NOT th MATCHES "\"argcalc ${ARGCALC_VERSION}\"")
  problem("doc/argcalc.1 has '${th}', not \"argcalc ${ARGCALC_VERSION}\"")
endif()

# The newest release is the first section "## VERSION (YYYY-MM-DD)"; the
# changes not yet released collect above it under "## Unreleased".
read_document(CHANGELOG.md changelog)
markdown_headings("${changelog}" 2 changelog_headings)
set(releases ${changelog_headings})
list(FILTER releases INCLUDE REGEX "^[0-9][^ ]* \\([0-9-]+\\)$")
set(newest_heading "")
if(NOT releases)
  problem("CHANGELOG.md has no release ('## VERSION (YYYY-MM-DD)')")
else()
  list(GET releases 0 newest_heading)
  string(REGEX MATCH "^([^ ]+) \\(([0-9-]+)\\)$" newest_heading "${newest_heading}")
  set(newest_version "${CMAKE_MATCH_1}")
  set(newest_date "${CMAKE_MATCH_2}")
  if(NOT newest_version STREQUAL ARGCALC_VERSION)
    problem("CHANGELOG.md's newest release is ${newest_version}, the project is ${ARGCALC_VERSION}")
  endif()
  if(NOT th MATCHES "^\\.TH [^ ]+ [^ ]+ \"?${newest_date}\"? ")
    problem("doc/argcalc.1 has '${th}', not the date of release ${newest_version}, ${newest_date}")
  endif()
endif()

# ---- README.md's Download table ----

# Each row's first cell names its files.
markdown_section("${readme}" Download download found)
if(NOT found)
  problem("README.md has no section Download")
endif()
markdown_table_rows("${download}" rows)
set(tarballs "")
set(debs "")
set(rpms "")
foreach(row IN LISTS rows)
  markdown_cells("${row}" cells)
  list(GET cells 0 files)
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
compare_names(WHAT "README.md's Download table's tarballs" FOUND ${tarballs} EXPECTED ${released})
compare_names(WHAT "README.md's Download table's .deb files" FOUND ${debs}
              EXPECTED ${deb_architectures})
compare_names(WHAT "README.md's Download table's .rpm files" FOUND ${rpms}
              EXPECTED ${rpm_architectures})

# ---- doc/platforms.md's table of Linux processors ----

# Its rows: | `uname -m` | the Debian names | what the whole suite gives |,
# the last starting "left out" or "refused" for a processor left out.
markdown_section("${platforms}" "Linux processors" section found)
if(NOT found)
  problem("${platforms_file} has no section Linux processors")
endif()
markdown_table_rows("${section}" rows)
set(listed_released "")
set(listed_left_out "")
foreach(row IN LISTS rows)
  markdown_cells("${row}" cells)
  list(LENGTH cells count)
  if(NOT count EQUAL 3)
    problem("${platforms_file}'s table of Linux processors has a row of other cells than "
            "`uname -m`, Debian names and the outcome: ${row}")
    continue()
  endif()
  list(GET cells 1 debian_names)
  list(GET cells 2 outcome)
  words_of("${debian_names}" debian_names)
  if(outcome MATCHES "^(left out|refused)")
    list(APPEND listed_left_out ${debian_names})
  else()
    list(APPEND listed_released ${debian_names})
  endif()
endforeach()
compare_names(WHAT "${platforms_file}'s table of Linux processors, the processors with results"
              FOUND ${listed_released} EXPECTED ${released_debian})
compare_names(WHAT "${platforms_file}'s table of Linux processors, the processors left out"
              FOUND ${listed_left_out} EXPECTED ${left_out_debian})

# ---- CHANGELOG.md's platform line ----

# The item "- The same results ..." of the coming release: the Unreleased
# section's, else the newest release's.
set(platform_line "")
foreach(heading Unreleased "${newest_heading}")
  if(heading STREQUAL "")
    continue()
  endif()
  markdown_section("${changelog}" "${heading}" section found)
  markdown_list_items("${section}" items)
  list(FILTER items INCLUDE REGEX "^The same results")
  if(items)
    list(GET items 0 platform_line)
    set(platform_line_source "CHANGELOG.md's platform line under '## ${heading}'")
    break()
  endif()
endforeach()
if(platform_line STREQUAL "")
  problem("CHANGELOG.md has no platform line ('- The same results ...') under '## Unreleased' "
          "or its newest release")
else()
  words_of("${platform_line}" words)
  set(named "")
  foreach(name IN LISTS all_names)
    if(name IN_LIST words)
      list(APPEND named ${name})
    endif()
  endforeach()
  compare_names(WHAT "${platform_line_source}" FOUND ${named} EXPECTED ${released})
endif()

# ---- doc/maintaining.md's layout ----

# The folders it names, as `path/`, must be there; in a git clone of
# argcalc, each folder that holds a tracked file must be named. (A source
# release has no git and may lie inside another repository: its folders are
# a clone's, checked there. Without git a build tree or node_modules could
# not be told from the sources.)
set(maintaining_file doc/maintaining.md)
read_document(${maintaining_file} maintaining)
markdown_section("${maintaining}" Layout layout found)
if(NOT found)
  problem("${maintaining_file} has no section Layout")
endif()
string(REGEX MATCHALL "`[.a-z0-9_/-]+/`" named_folders "${layout}")
list(TRANSFORM named_folders REPLACE "^`(.*)/`$" "\\1")
list(REMOVE_DUPLICATES named_folders)
foreach(folder IN LISTS named_folders)
  if(NOT IS_DIRECTORY ${top}/${folder})
    problem("${maintaining_file}'s layout names ${folder}/, which the sources do not have")
  endif()
endforeach()
find_program(GIT_PROGRAM git)
if(EXISTS ${top}/.git AND GIT_PROGRAM)
  execute_process(COMMAND ${GIT_PROGRAM} -C ${top} ls-files
                  OUTPUT_VARIABLE tracked RESULT_VARIABLE git_failed ERROR_QUIET)
  if(NOT git_failed)
    string(REGEX REPLACE "\n$" "" tracked "${tracked}")
    string(REPLACE "\n" ";" tracked "${tracked}")
    list(TRANSFORM tracked REPLACE "/[^/]*$" "/")
    set(folders ${tracked})
    list(FILTER folders INCLUDE REGEX "/$")
    list(TRANSFORM folders REPLACE "/$" "")
    list(REMOVE_DUPLICATES folders)
    list(SORT folders)
    foreach(folder IN LISTS folders)
      if(NOT folder IN_LIST named_folders)
        problem("${maintaining_file}'s layout does not name the folder ${folder}/")
      endif()
    endforeach()
  endif()
endif()

# ---- Links between the documents ----

# Each link of the README and the maintainers' documents to a file of the
# sources finds it, and one to a heading ("file.md#anchor", "#anchor") finds
# that heading: a section renamed or moved breaks no link unnoticed.
set(linking README.md ${maintainers_documents} packaging/platform-notes.md)
foreach(document IN LISTS linking)
  file(READ ${top}/${document} text)
  get_filename_component(folder ${top}/${document} DIRECTORY)
  # Square brackets would split the matches wrongly in a CMake list.
  string(REPLACE "](" "<link>(" text "${text}")
  string(REGEX MATCHALL "<link>\\([^)# ]*(#[^) ]*)?\\)" links "${text}")
  foreach(link IN LISTS links)
    string(REGEX MATCH "^<link>\\(([^)# ]*)#?([^) ]*)\\)$" link "${link}")
    set(target "${CMAKE_MATCH_1}")
    set(anchor "${CMAKE_MATCH_2}")
    if(target MATCHES "^[a-z]+:")
      continue()
    endif()
    set(target_file ${top}/${document})
    if(NOT target STREQUAL "")
      set(target_file ${folder}/${target})
    endif()
    if(NOT EXISTS ${target_file})
      problem("${document} links to ${target}, which the sources do not have")
    elseif(NOT anchor STREQUAL "" AND target_file MATCHES "\\.md$")
      file(READ ${target_file} target_text)
      markdown_anchors("${target_text}" anchors)
      if(NOT anchor IN_LIST anchors)
        problem("${document} links to ${target}#${anchor}, a heading that is not there")
      endif()
    endif()
  endforeach()
endforeach()

# ---- Verdict ----

get_property(problems GLOBAL PROPERTY docs_problems)
if(problems)
  list(JOIN problems "\n  " problems)
  message(FATAL_ERROR "The documents disagree with the build:\n  ${problems}")
endif()
message(STATUS "README.md, doc/, CHANGELOG.md, the presets and the toolchain files agree "
               "with packaging/targets and version ${ARGCALC_VERSION}")
