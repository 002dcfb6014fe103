# Reads the parts of a Markdown text that the document checks need: a
# section under a heading, the rows of its tables, the items of its lists.
# markdown_section, markdown_headings and markdown_anchors take the text;
# markdown_table_rows and markdown_list_items take its lines, as
# markdown_section or markdown_lines give them. Each gives a CMake list.
#
# A CMake list is split at ";" except inside square brackets, so every line
# is read with ";" as "," and square brackets as round ones: nothing a check
# looks for (names, cells, paths) holds them.

# The lines of `text` into `out`, blank ones as empty elements.
function(markdown_lines text out)
  string(REPLACE ";" "," text "${text}")
  string(REPLACE "[" "(" text "${text}")
  string(REPLACE "]" ")" text "${text}")
  string(REGEX REPLACE "\n$" "" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# What `line` is to fenced code blocks (``` or ~~~), given `kind`, what
# the line before it was ("" for the first), into `out`: "open" or "close"
# for a fence, "code" for a line inside a block, "" for any other.
function(markdown_code_kind line kind out)
  set(inside FALSE)
  if(kind STREQUAL "open" OR kind STREQUAL "code")
    set(inside TRUE)
  endif()
  if(line MATCHES "^ ? ? ?(```|~~~)")
    if(inside)
      set(${out} close PARENT_SCOPE)
    else()
      set(${out} open PARENT_SCOPE)
    endif()
  elseif(inside)
    set(${out} code PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

# Of a line that is an ATX heading ("## Title", "### Title ##"), its level
# into `level` and its title into `title`; 0 and "" for any other line.
function(markdown_heading line level title)
  if(line MATCHES "^(#+)[ \t]+(.*[^ \t#])[ \t#]*$")
    string(LENGTH "${CMAKE_MATCH_1}" hashes)
    if(hashes LESS_EQUAL 6)
      set(${level} ${hashes} PARENT_SCOPE)
      set(${title} "${CMAKE_MATCH_2}" PARENT_SCOPE)
      return()
    endif()
  endif()
  set(${level} 0 PARENT_SCOPE)
  set(${title} "" PARENT_SCOPE)
endfunction()

# The titles of the headings of `text` at `wanted_level` ("##" is 2), in
# order, into `out`. A "#" line inside a fenced code block is no heading.
function(markdown_headings text wanted_level out)
  markdown_lines("${text}" lines)
  set(titles "")
  set(code "")
  foreach(line IN LISTS lines)
    markdown_code_kind("${line}" "${code}" code)
    if(NOT code STREQUAL "")
      continue()
    endif()
    markdown_heading("${line}" level title)
    if(level EQUAL wanted_level)
      list(APPEND titles "${title}")
    endif()
  endforeach()
  set(${out} "${titles}" PARENT_SCOPE)
endfunction()

# The anchors of the headings of `text`, as a link "file.md#anchor" names
# them, into `out`: the title in lower case, its spaces as "-", without
# what is neither a letter, a digit, "-" nor "_" ("With node: the npm
# package" is with-node-the-npm-package).
function(markdown_anchors text out)
  set(anchors "")
  foreach(level 1 2 3 4 5 6)
    markdown_headings("${text}" ${level} titles)
    foreach(title IN LISTS titles)
      string(TOLOWER "${title}" anchor)
      string(REGEX REPLACE "[^a-z0-9 _-]" "" anchor "${anchor}")
      string(REPLACE " " "-" anchor "${anchor}")
      list(APPEND anchors "${anchor}")
    endforeach()
  endforeach()
  set(${out} "${anchors}" PARENT_SCOPE)
endfunction()

# The lines under the first heading of `text` titled `heading`, of any
# level, up to the next heading of the same or a higher level, into `out`;
# `found` is TRUE where the text has that heading. Headings inside fenced
# code blocks are text.
function(markdown_section text heading out found)
  markdown_lines("${text}" lines)
  set(section "")
  set(section_level 0)
  set(code "")
  foreach(line IN LISTS lines)
    markdown_code_kind("${line}" "${code}" code)
    if(code STREQUAL "")
      markdown_heading("${line}" level title)
      if(level GREATER 0 AND section_level GREATER 0 AND level LESS_EQUAL section_level)
        break()
      endif()
      if(level GREATER 0 AND section_level EQUAL 0 AND title STREQUAL heading)
        set(section_level ${level})
        continue()
      endif()
    endif()
    if(section_level GREATER 0)
      list(APPEND section "${line}")
    endif()
  endforeach()
  set(${out} "${section}" PARENT_SCOPE)
  if(section_level GREATER 0)
    set(${found} TRUE PARENT_SCOPE)
  else()
    set(${found} FALSE PARENT_SCOPE)
  endif()
endfunction()

# The body rows of every table among `lines` (a list from the functions
# above), without their header and delimiter rows, into `out`.
function(markdown_table_rows lines out)
  set(rows "")
  set(row_of_table 0)
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^ ? ? ?\\|")
      set(row_of_table 0)
      continue()
    endif()
    math(EXPR row_of_table "${row_of_table} + 1")
    if(row_of_table GREATER 2)
      list(APPEND rows "${line}")
    endif()
  endforeach()
  set(${out} "${rows}" PARENT_SCOPE)
endfunction()

# The cells of the table row `row`, each without its surrounding spaces,
# into `out`.
function(markdown_cells row out)
  string(STRIP "${row}" row)
  string(REGEX REPLACE "^\\|" "" row "${row}")
  string(REGEX REPLACE "\\|$" "" row "${row}")
  string(REPLACE "|" ";" cells "${row}")
  set(stripped "")
  foreach(cell IN LISTS cells)
    string(STRIP "${cell}" cell)
    list(APPEND stripped "${cell}")
  endforeach()
  set(${out} "${stripped}" PARENT_SCOPE)
endfunction()

# The items of every list among `lines`, each as one line (its lines joined
# by spaces, without its marker), into `out`. An item starts at a line
# "- ", "* ", "+ " or "1. " (up to three spaces in) and takes the lines after
# it up to the next item, heading or fence; after a blank line, only indented
# lines still belong to it. So a list may start right under a heading or
# after a paragraph, and its items may be apart or lazily continued. Lines
# of a fenced code block are no items.
function(markdown_list_items lines out)
  set(items "")
  set(item "")
  set(in_item FALSE)
  set(after_blank FALSE)
  set(code "")
  foreach(line IN LISTS lines)
    markdown_heading("${line}" level title)
    markdown_code_kind("${line}" "${code}" code)
    if(code STREQUAL "code")
      continue()
    endif()
    set(ends FALSE)
    if(line MATCHES "^ ? ? ?([-*+]|[0-9]+[.)])[ \t]+(.*)$")
      set(ends TRUE)
      set(starts "${CMAKE_MATCH_2}")
    elseif(level GREATER 0 OR NOT code STREQUAL "")
      set(ends TRUE)
      set(starts "")
    elseif(line MATCHES "^[ \t]*$")
      set(after_blank TRUE)
      continue()
    elseif(in_item AND after_blank AND NOT line MATCHES "^(  |\t)")
      set(ends TRUE)
      set(starts "")
    endif()
    if(ends)
      if(in_item)
        list(APPEND items "${item}")
      endif()
      set(in_item FALSE)
      if(NOT starts STREQUAL "")
        set(item "${starts}")
        set(in_item TRUE)
      endif()
    elseif(in_item)
      string(STRIP "${line}" line)
      string(APPEND item " ${line}")
    endif()
    set(after_blank FALSE)
  endforeach()
  if(in_item)
    list(APPEND items "${item}")
  endif()
  set(${out} "${items}" PARENT_SCOPE)
endfunction()
