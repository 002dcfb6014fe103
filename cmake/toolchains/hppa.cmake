# The hppa row of packaging/targets: its compiler, emulator and link.
set(ARGCALC_TARGET hppa)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
