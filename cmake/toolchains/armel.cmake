# armel: armv5tel, through qemu-arm-static.
set(CMAKE_SYSTEM_PROCESSOR armv5tel)
set(ARGCALC_CROSS_TRIPLE arm-linux-gnueabi)
set(ARGCALC_CROSS_QEMU qemu-arm-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
