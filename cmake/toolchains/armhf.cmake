# armhf: armv7l, through qemu-arm-static.
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(ARGCALC_CROSS_TRIPLE arm-linux-gnueabihf)
set(ARGCALC_CROSS_QEMU qemu-arm-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
