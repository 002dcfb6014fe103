# The procedures the document checks (platform_docs.cmake) are written in:
# recording a problem, comparing two lists of names, reading a document of
# the sources and reading JSON. Each problem is kept in a global property,
# so that one run reports them all.

# ---- Reporting ----

# Records one disagreement; all are reported together at the end.
function(problem)
  string(CONCAT text ${ARGV})
  string(REPLACE ";" "," text "${text}")
  set_property(GLOBAL APPEND PROPERTY docs_problems "${text}")
endfunction()

# How many times `item` stands in the list of the arguments after it, into
# `out`.
function(count_of out item)
  set(count 0)
  foreach(entry IN LISTS ARGN)
    if(entry STREQUAL item)
      math(EXPR count "${count} + 1")
    endif()
  endforeach()
  set(${out} ${count} PARENT_SCOPE)
endfunction()

# "once", "twice" or "N times" for `count`, into `out`.
function(times count out)
  if(count EQUAL 1)
    set(${out} once PARENT_SCOPE)
  elseif(count EQUAL 2)
    set(${out} twice PARENT_SCOPE)
  else()
    set(${out} "${count} times" PARENT_SCOPE)
  endif()
endfunction()

# Compares two lists of names, each name as often in one as in the other:
#   compare_names(WHAT "README.md's Download table's tarballs"
#                 FOUND ${tarballs} EXPECTED ${released}
#                 [REFERENCE "the test presets"])
# gives "WHAT: no arm64, mips" for the names missing from FOUND, "WHAT: foo,
# not in REFERENCE" for those beyond EXPECTED and "WHAT: x twice, REFERENCE
# has it once" for one held unequally often. REFERENCE is packaging/targets
# unless given.
function(compare_names)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "WHAT;REFERENCE" "FOUND;EXPECTED")
  if(NOT DEFINED arg_REFERENCE)
    set(arg_REFERENCE packaging/targets)
  endif()
  set(all ${arg_FOUND} ${arg_EXPECTED})
  list(REMOVE_DUPLICATES all)
  set(missing "")
  set(extra "")
  foreach(name IN LISTS all)
    count_of(found_count ${name} ${arg_FOUND})
    count_of(expected_count ${name} ${arg_EXPECTED})
    if(found_count EQUAL expected_count)
      continue()
    elseif(found_count EQUAL 0)
      list(APPEND missing ${name})
    elseif(expected_count EQUAL 0)
      list(APPEND extra ${name})
    else()
      times(${found_count} found_times)
      times(${expected_count} expected_times)
      problem("${arg_WHAT}: ${name} ${found_times}, ${arg_REFERENCE} has it ${expected_times}")
    endif()
  endforeach()
  if(missing)
    list(JOIN missing ", " missing)
    problem("${arg_WHAT}: no ${missing}")
  endif()
  if(extra)
    list(JOIN extra ", " extra)
    problem("${arg_WHAT}: ${extra}, not in ${arg_REFERENCE}")
  endif()
endfunction()

# The words of `text` made of lower-case letters and digits, into `out`.
function(words_of text out)
  string(REGEX MATCHALL "[a-z0-9]+" words "${text}")
  set(${out} "${words}" PARENT_SCOPE)
endfunction()

# The text of the document `path` of the sources into `out`; "" and a
# problem where it is missing, so the other checks still report.
function(read_document path out)
  if(EXISTS ${ARGCALC_SOURCE_DIR}/${path})
    file(READ ${ARGCALC_SOURCE_DIR}/${path} text)
  else()
    problem("${path} is missing")
    set(text "")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# ---- Reading JSON ----

# The indices 0 to N-1 of the array at the keys given after `json` (none
# where there is no such array), into `out`:
#   json_indices(out "${presets}" testPresets)
function(json_indices out json)
  string(JSON count ERROR_VARIABLE absent LENGTH "${json}" ${ARGN})
  set(indices "")
  if(NOT absent AND count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(index RANGE ${last})
      list(APPEND indices ${index})
    endforeach()
  endif()
  set(${out} "${indices}" PARENT_SCOPE)
endfunction()

# The value at the keys given after `json`, or "" where there is none, into
# `out`.
function(json_get_or_empty out json)
  string(JSON value ERROR_VARIABLE absent GET "${json}" ${ARGN})
  if(absent)
    set(value "")
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()
