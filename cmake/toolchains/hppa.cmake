# hppa: parisc, through qemu-hppa-static.
set(CMAKE_SYSTEM_PROCESSOR parisc)
set(ARGCALC_CROSS_TRIPLE hppa-linux-gnu)
set(ARGCALC_CROSS_QEMU qemu-hppa-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
