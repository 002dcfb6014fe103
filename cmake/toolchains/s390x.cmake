# The s390x row of packaging/targets: its compiler, emulator and link.
set(ARGCALC_TARGET s390x)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
