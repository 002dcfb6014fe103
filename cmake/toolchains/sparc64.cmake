# sparc64: sparc64, through qemu-sparc64-static.
set(CMAKE_SYSTEM_PROCESSOR sparc64)
set(ARGCALC_CROSS_TRIPLE sparc64-linux-gnu)
set(ARGCALC_CROSS_QEMU qemu-sparc64-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
