# i386: i686, through qemu-i386-static.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(ARGCALC_CROSS_TRIPLE i686-linux-gnu)
set(ARGCALC_CROSS_QEMU qemu-i386-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
