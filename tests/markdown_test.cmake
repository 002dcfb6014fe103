# The Markdown reader of the document checks on small texts: a fault in it
# would let a stale document pass PlatformDocs, or fail a valid one.
#   cmake -P markdown_test.cmake

cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/markdown.cmake)
set(failures "")

# Records a failure where the list `actual` is not the list of the
# arguments after `what`.
function(expect_list what actual)
  set(expected "${ARGN}")
  if(NOT actual STREQUAL expected)
    set_property(GLOBAL APPEND PROPERTY reader_failures
                 "${what}:\n    got      [${actual}]\n    expected [${expected}]")
  endif()
endfunction()

# ---- Sections ----

set(text "# Title\nintro\n## A\na1\n### A.1\na11\n```sh\n## not a heading\n```\n## B ##\nb1\n")
markdown_section("${text}" A lines found)
expect_list("a section ends at the next heading of its level, not at a deeper one or a code line"
            "${lines}" a1 "### A.1" a11 "```sh" "## not a heading" "```")
markdown_section("${text}" B lines found)
expect_list("a closing run of # is not part of the title" "${lines}" b1)
markdown_section("${text}" A.1 lines found)
expect_list("a deeper section ends at a heading of a higher level"
            "${lines}" a11 "```sh" "## not a heading" "```")
markdown_section("${text}" "not a heading" lines found)
expect_list("a heading inside a code block is no section" "${found}" FALSE)
markdown_headings("${text}" 2 titles)
expect_list("the headings of one level, none from a code block" "${titles}" A B)

markdown_anchors("# Title\n## With node: the npm package\n### A's `b_c`, 1-2 (x)\n" anchors)
expect_list("the anchors of the headings" "${anchors}" title with-node-the-npm-package as-b_c-1-2-x)

# ---- Tables ----

set(text "| a | b |\n|---|---|\n| `1` | x; y |\n|  2 |  [z] |\ntext\n| c |\n|---|\n| 3 |\n")
markdown_lines("${text}" lines)
markdown_table_rows("${lines}" rows)
expect_list("the body rows of each table, with ';' and square brackets read as ',' and round ones"
            "${rows}" "| `1` | x, y |" "|  2 |  (z) |" "| 3 |")
markdown_cells("|  2 |  (z) |" cells)
expect_list("the cells of a row, stripped" "${cells}" 2 "(z)")

# ---- Lists ----

# Each text has the items "one two" and "three" in one list.
set(placements
    "## H\n- one\n  two\n- three\n"              # right under the heading
    "## H\n\n- one\n  two\n\n- three\n"          # a loose list
    "## H\ntext\n\n* one\ntwo\n+ three\n"        # lazy continuation, other markers
    "## H\n1. one\n   two\n2) three\n\nafter\n") # numbered, then a paragraph
foreach(text IN LISTS placements)
  markdown_section("${text}" H lines found)
  markdown_list_items("${lines}" items)
  string(REPLACE "\n" "\\n" shown "${text}")
  expect_list("the items of '${shown}'" "${items}" "one two" three)
endforeach()

markdown_lines("- one\n\n  still one\n\nnot one\n```\n- in code\n```\n- two\n```\nx\n```\n- three\n# H\nnot three\n" lines)
markdown_list_items("${lines}" items)
expect_list("an item ends at an unindented line after a blank one, a fence or a heading"
            "${items}" "one still one" two three)

get_property(failures GLOBAL PROPERTY reader_failures)
if(failures)
  list(JOIN failures "\n  " failures)
  message(FATAL_ERROR "The Markdown reader of tests/markdown.cmake reads wrongly:\n  ${failures}")
endif()
