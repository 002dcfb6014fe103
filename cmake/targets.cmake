# Reads packaging/targets, the table of the Linux processors argcalc is built
# for, for the toolchain files and for the scripts that need a row of it.

set(ARGCALC_TARGETS_TABLE ${CMAKE_CURRENT_LIST_DIR}/../packaging/targets)
# What runs the Windows build's programs here.
set(ARGCALC_WINE_LAUNCHER ${CMAKE_CURRENT_LIST_DIR}/toolchains/wine)
# The columns the build reads; the table may have others.
set(_argcalc_target_needed name uname debian triple qemu cpu link packages release)

# The table's lines that are neither blank nor comments into `out`: the
# header naming the columns first, then the rows.
function(_argcalc_target_lines out)
  file(STRINGS ${ARGCALC_TARGETS_TABLE} lines REGEX "^[ \t]*[^# \t]")
  if(NOT lines)
    message(FATAL_ERROR "packaging/targets has no header line naming its columns")
  endif()
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# The names of the table's rows into `out`, in its order.
function(argcalc_target_names out)
  _argcalc_target_lines(lines)
  list(POP_FRONT lines)
  list(TRANSFORM lines REPLACE "^[ \t]*([^ \t]+).*" "\\1")
  set(${out} ${lines} PARENT_SCOPE)
endfunction()

# Sets <prefix>_<COLUMN> for each column of the header, in capitals
# (<prefix>_UNAME, <prefix>_TRIPLE, <prefix>_QEMU, ...), from the row of
# processor `name`, "-" where the table has nothing to say.
function(argcalc_target_row name prefix)
  _argcalc_target_lines(lines)
  list(POP_FRONT lines header)
  string(STRIP "${header}" header)
  string(REGEX REPLACE "[ \t]+" ";" columns "${header}")
  foreach(column IN LISTS _argcalc_target_needed)
    list(FIND columns ${column} at)
    if(at LESS 0)
      message(FATAL_ERROR "packaging/targets: its header names no column '${column}'")
    endif()
  endforeach()
  list(FILTER lines INCLUDE REGEX "^[ \t]*${name}[ \t]")
  list(LENGTH lines found)
  if(NOT found EQUAL 1)
    message(FATAL_ERROR "packaging/targets has ${found} rows for '${name}', not one")
  endif()
  string(STRIP "${lines}" row)
  string(REGEX REPLACE "[ \t]+" ";" fields "${row}")
  list(LENGTH fields count)
  list(LENGTH columns expected)
  if(NOT count EQUAL expected)
    message(FATAL_ERROR
            "packaging/targets: the row of '${name}' has ${count} columns, its header names ${expected}")
  endif()
  foreach(column IN LISTS columns)
    list(POP_FRONT fields value)
    string(TOUPPER "${column}" key)
    set(${prefix}_${key} ${value} PARENT_SCOPE)
  endforeach()
endfunction()

# The command words that run a program of processor `name` on this machine
# into `out`: the emulator with its processor model, and the folder of the
# target's shared libraries, for a dynamic program; empty for this machine's
# own. "windows" is the Windows x86-64 build, run under Wine.
function(argcalc_target_emulator name out)
  if(name STREQUAL "windows")
    set(${out} ${ARGCALC_WINE_LAUNCHER} PARENT_SCOPE)
    return()
  endif()
  argcalc_target_row(${name} row)
  set(words "")
  if(NOT row_QEMU STREQUAL "-")
    set(words ${row_QEMU})
    if(NOT row_CPU STREQUAL "-")
      list(APPEND words -cpu ${row_CPU})
    endif()
    list(APPEND words -L /usr/${row_TRIPLE})
  endif()
  set(${out} "${words}" PARENT_SCOPE)
endfunction()
