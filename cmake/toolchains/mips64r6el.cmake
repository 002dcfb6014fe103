# The mips64r6el row of packaging/targets: its compiler, emulator and link.
set(ARGCALC_TARGET mips64r6el)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
