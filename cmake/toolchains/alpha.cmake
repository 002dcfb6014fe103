# alpha: alpha, through qemu-alpha-static.
set(CMAKE_SYSTEM_PROCESSOR alpha)
set(ARGCALC_CROSS_TRIPLE alpha-linux-gnu)
set(ARGCALC_CROSS_QEMU qemu-alpha-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
