# The mips64el row of packaging/targets: its compiler, emulator and link.
set(ARGCALC_TARGET mips64el)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
