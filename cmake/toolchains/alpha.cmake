# The alpha row of packaging/targets: its compiler, emulator and link.
set(ARGCALC_TARGET alpha)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
