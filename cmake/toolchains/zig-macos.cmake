# macOS programs built on Linux with zig's C++ compiler (clang, with the
# macOS headers and libraries zig carries): a convenience for checking that
# the program compiles and links for macOS, which cannot run here.
#   cmake -B build/macos --toolchain cmake/toolchains/zig-macos.cmake \
#     -DARGCALC_MACOS_ARCH=arm64   # or x86_64, the default
# zig is taken from PATH, or from ARGCALC_ZIG.

set(ARGCALC_MACOS_ARCH x86_64 CACHE STRING "The processor of the macOS program: x86_64 or arm64")
find_program(ARGCALC_ZIG zig REQUIRED)
# try_compile projects read this file again, with none of the cache.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ARGCALC_MACOS_ARCH ARGCALC_ZIG)

set(CMAKE_SYSTEM_NAME Darwin)
set(CMAKE_SYSTEM_PROCESSOR ${ARGCALC_MACOS_ARCH})
if(ARGCALC_MACOS_ARCH STREQUAL "arm64")
  set(zig_target aarch64-macos)
else()
  set(zig_target x86_64-macos)
endif()
set(CMAKE_CXX_COMPILER ${ARGCALC_ZIG} c++ -target ${zig_target})
# CMake's probe of the compiler's defaults passes -Wl,-v, which zig refuses:
# what it would have found, both targets being 64-bit.
set(CMAKE_SIZEOF_VOID_P 8)
# zig's own archiver writes the symbol index its Mach-O linker reads.
set(CMAKE_CXX_ARCHIVE_CREATE "${ARGCALC_ZIG} ar qc <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "${ARGCALC_ZIG} ar q <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "${ARGCALC_ZIG} ranlib <TARGET>")
