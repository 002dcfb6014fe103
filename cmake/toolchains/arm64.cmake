# arm64: aarch64, through qemu-aarch64-static.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(ARGCALC_CROSS_TRIPLE aarch64-linux-gnu)
set(ARGCALC_CROSS_QEMU qemu-aarch64-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
