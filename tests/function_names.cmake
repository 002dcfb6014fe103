# Every list of the functions' names holds the names of the program's table
# (kFunctions in src/eval/functions.cpp), no more and no fewer: the README's
# language paragraph, the manual page (one .TP each), the page's help line
# and the names the comparison of the module with the native program draws
# (unless it reads them from the table); and the tests of each function
# (its value, its NaN, its run on a long input) have a row for each. A list
# that differs is named, with the names it lacks or has over.
#
#   cmake -DARGCALC_SOURCE_DIR=<sources> -P tests/function_names.cmake

if(NOT ARGCALC_SOURCE_DIR)
  message(FATAL_ERROR "ARGCALC_SOURCE_DIR names the sources")
endif()

# The text of `file` (relative to the sources) between the first `start` and
# the first `end` after it, into `out`; empty, and the test fails, if there
# is none.
function(read_between out file start end)
  set(${out} "" PARENT_SCOPE)
  file(READ ${ARGCALC_SOURCE_DIR}/${file} text)
  string(FIND "${text}" "${start}" from)
  if(from EQUAL -1)
    message(SEND_ERROR "${file}: \"${start}\" not found, where its list of functions begins")
    return()
  endif()
  string(LENGTH "${start}" length)
  math(EXPR from "${from} + ${length}")
  string(SUBSTRING "${text}" ${from} -1 text)
  string(FIND "${text}" "${end}" to)
  if(to EQUAL -1)
    message(SEND_ERROR "${file}: \"${end}\" not found after \"${start}\"")
    return()
  endif()
  string(SUBSTRING "${text}" 0 ${to} text)
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The last run of lower-case letters of each item after `out`.
function(last_words out)
  set(words "")
  foreach(match IN LISTS ARGN)
    string(REGEX MATCH "[a-z]+$" word "${match}")
    list(APPEND words ${word})
  endforeach()
  set(${out} ${words} PARENT_SCOPE)
endfunction()

read_between(table src/eval/functions.cpp "kFunctions[] = {" "\n};")
string(REGEX MATCHALL "{\"[a-z]+" rows "${table}")
last_words(functions ${rows})
if(NOT functions)
  message(FATAL_ERROR "src/eval/functions.cpp: no rows found in kFunctions")
endif()

# A list that is to hold the table's names, no more and no fewer.
function(expect_the_names file what)
  set(lacking ${functions})
  set(over ${ARGN})
  if(ARGN)
    list(REMOVE_ITEM lacking ${ARGN})
  endif()
  list(REMOVE_ITEM over ${functions})
  list(REMOVE_DUPLICATES over)
  if(lacking)
    list(JOIN lacking " " lacking)
    message(SEND_ERROR "${file}: ${what} lacks ${lacking} (src/eval/functions.cpp)")
  endif()
  if(over)
    list(JOIN over " " over)
    message(SEND_ERROR "${file}: ${what} has ${over}, which the program's table lacks "
                       "(src/eval/functions.cpp)")
  endif()
  set(twice ${ARGN})
  list(REMOVE_DUPLICATES twice)
  list(LENGTH twice distinct)
  list(LENGTH ARGN all)
  if(NOT distinct EQUAL all)
    message(SEND_ERROR "${file}: ${what} names a function twice")
  endif()
endfunction()

# A table of tests, `table` in `file`, that is to have a row for each
# function: rows {"Name", {"expression"}, ...} or {"Name", "expression"},
# whose expression starts with the function's name.
function(expect_a_row_each file table what)
  read_between(rows ${file} "${table}[] = {" "\n};")
  string(REGEX MATCHALL "{\"[A-Za-z0-9]+\",[ \n]*{?\"[a-z]+" rows "${rows}")
  last_words(names ${rows})
  set(lacking ${functions})
  if(names)
    list(REMOVE_ITEM lacking ${names})
  endif()
  if(lacking)
    list(JOIN lacking " " lacking)
    message(SEND_ERROR "${file}: ${table}, ${what}, has no row for ${lacking} "
                       "(src/eval/functions.cpp)")
  endif()
endfunction()

# ---- The documents ----

read_between(paragraph README.md "the functions are `" "`")
string(REGEX MATCHALL "[a-z]+" names "${paragraph}")
expect_the_names(README.md "the language paragraph's list of functions" ${names})

# One item each, its names in bold (.B name, or .BR name ", " name): the
# words between quotes are the punctuation between them.
read_between(section doc/argcalc.1 "\n.SS Functions\n" "\n.SS ")
string(REGEX MATCHALL "\n\\.TP\n\\.BR? [^\n]*" items "${section}")
set(names "")
foreach(item IN LISTS items)
  string(REGEX REPLACE "^\n\\.TP\n\\.BR? " "" item "${item}")
  string(REGEX REPLACE "\"[^\"]*\"" " " item "${item}")
  string(REGEX MATCHALL "[a-z]+" words "${item}")
  list(APPEND names ${words})
endforeach()
expect_the_names(doc/argcalc.1 "the section Functions (one .TP each)" ${names})

read_between(help packaging/web/argcalc.html.in "functions <code>" "</code>")
string(REGEX MATCHALL "[a-z]+" names "${help}")
expect_the_names(packaging/web/argcalc.html.in "the help line's functions" ${names})

# ---- The comparison of the module with the native program ----

# It names the functions in one list, FUNCTIONS = ..., whose strings hold
# the names; or it reads the program's table, itself or through a Python
# helper beside it, which names the file in a string.
file(READ ${ARGCALC_SOURCE_DIR}/packaging/npm/compare-with-native script)
string(REGEX MATCH "\nFUNCTIONS *=[^])]*" list "${script}")
string(REGEX MATCHALL "[\"'][^\"']*[\"']" strings "${list}")
string(REGEX MATCHALL "[a-z]+" names "${strings}")
file(GLOB helpers ${ARGCALC_SOURCE_DIR}/packaging/npm/*.py)
set(reads_the_table OFF)
foreach(source ${ARGCALC_SOURCE_DIR}/packaging/npm/compare-with-native ${helpers})
  file(READ ${source} text)
  if(text MATCHES "[\"'](src/eval/)?functions\\.cpp[\"']")
    set(reads_the_table ON)
  endif()
endforeach()
if(names OR NOT reads_the_table)
  expect_the_names(packaging/npm/compare-with-native "the FUNCTIONS it draws from" ${names})
endif()

# ---- The tests of each function ----

expect_a_row_each(tests/names_test.cpp "CliCase kFunctions" "each function once")
expect_a_row_each(tests/result_kinds_test.cpp "CliCase kNaNs" "NaN of each function")
expect_a_row_each(tests/padded_input_test.cpp "PaddedCase kCases" "each function padded")
