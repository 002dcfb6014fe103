# s390x: s390x, through qemu-s390x-static.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(ARGCALC_CROSS_TRIPLE s390x-linux-gnu)
set(ARGCALC_CROSS_QEMU qemu-s390x-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
