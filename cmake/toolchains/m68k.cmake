# m68k: m68k, through qemu-m68k-static.
set(CMAKE_SYSTEM_PROCESSOR m68k)
set(ARGCALC_CROSS_TRIPLE m68k-linux-gnu)
set(ARGCALC_CROSS_QEMU qemu-m68k-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
