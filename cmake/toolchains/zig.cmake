# Programs for other systems built on Linux with zig's C++ compiler (clang,
# with the C libraries and system headers zig carries): a convenience, for
# macOS above all, which cannot run here, and for musl.
#   cmake -B build/macos-arm64 --toolchain cmake/toolchains/zig.cmake \
#     -DARGCALC_ZIG_TARGET=aarch64-macos
# ARGCALC_ZIG_TARGET is zig's name of a 64-bit target: x86_64-macos (the
# default), aarch64-macos, x86_64-linux-musl, aarch64-linux-musl. zig is
# taken from PATH, or from ARGCALC_ZIG.

set(ARGCALC_ZIG_TARGET x86_64-macos CACHE STRING "zig's name of the target, as zig c++ -target takes it")
find_program(ARGCALC_ZIG zig REQUIRED)
# try_compile projects read this file again, with none of the cache.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ARGCALC_ZIG_TARGET ARGCALC_ZIG)

string(REGEX MATCH "^[^-]+" processor "${ARGCALC_ZIG_TARGET}")
if(ARGCALC_ZIG_TARGET MATCHES "-macos")
  set(CMAKE_SYSTEM_NAME Darwin)
  # As macOS's own uname -m names it.
  string(REPLACE aarch64 arm64 processor "${processor}")
else()
  set(CMAKE_SYSTEM_NAME Linux)
endif()
set(CMAKE_SYSTEM_PROCESSOR ${processor})
set(CMAKE_CXX_COMPILER ${ARGCALC_ZIG} c++ -target ${ARGCALC_ZIG_TARGET})
# CMake's probe of the compiler's defaults passes -Wl,-v, which zig refuses:
# what it would have found on these 64-bit targets.
set(CMAKE_SIZEOF_VOID_P 8)
# zig's own archiver writes the symbol index its linker reads.
set(CMAKE_CXX_ARCHIVE_CREATE "${ARGCALC_ZIG} ar qc <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "${ARGCALC_ZIG} ar q <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "${ARGCALC_ZIG} ranlib <TARGET>")
