# Reads packaging/targets, the table of the Linux processors argcalc is built
# for, for the toolchain files and for the scripts that need a row of it.

set(ARGCALC_TARGETS_TABLE ${CMAKE_CURRENT_LIST_DIR}/../packaging/targets)
# What runs the Windows build's programs here.
set(ARGCALC_WINE_LAUNCHER ${CMAKE_CURRENT_LIST_DIR}/toolchains/wine)
set(_argcalc_target_columns NAME UNAME DEBIAN TRIPLE QEMU CPU LINK PACKAGES RELEASE)

# The names of the table's rows into `out`, in its order.
function(argcalc_target_names out)
  file(STRINGS ${ARGCALC_TARGETS_TABLE} lines REGEX "^[^# \t]")
  list(TRANSFORM lines REPLACE "[ \t].*" "")
  set(${out} ${lines} PARENT_SCOPE)
endfunction()

# Sets <prefix>_UNAME, <prefix>_DEBIAN, <prefix>_TRIPLE, <prefix>_QEMU,
# <prefix>_CPU, <prefix>_LINK, <prefix>_PACKAGES and <prefix>_RELEASE from the
# row of processor `name`, "-" where the table has nothing to say.
function(argcalc_target_row name prefix)
  file(STRINGS ${ARGCALC_TARGETS_TABLE} lines REGEX "^${name}[ \t]")
  list(LENGTH lines found)
  if(NOT found EQUAL 1)
    message(FATAL_ERROR "packaging/targets has ${found} rows for '${name}', not one")
  endif()
  string(REGEX REPLACE "[ \t]+" ";" fields "${lines}")
  list(LENGTH fields count)
  list(LENGTH _argcalc_target_columns expected)
  if(NOT count EQUAL expected)
    message(FATAL_ERROR
            "packaging/targets: the row of '${name}' has ${count} columns, not ${expected}")
  endif()
  foreach(column IN LISTS _argcalc_target_columns)
    list(POP_FRONT fields value)
    set(${prefix}_${column} ${value} PARENT_SCOPE)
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
