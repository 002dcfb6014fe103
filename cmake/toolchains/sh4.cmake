# sh4: sh4, through qemu-sh4-static.
set(CMAKE_SYSTEM_PROCESSOR sh4)
set(ARGCALC_CROSS_TRIPLE sh4-linux-gnu)
set(ARGCALC_CROSS_QEMU qemu-sh4-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
