# Windows x86-64, with Debian's mingw-w64 cross compiler (g++-mingw-w64-x86-64)
# and its tests under Wine (wine64). The win32 thread model is enough: the
# program makes its one thread with CreateThread, so no threads library is
# linked in, and the static executable needs no DLL beyond the system's.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
find_program(ARGCALC_MINGW_CXX NAMES x86_64-w64-mingw32-g++-win32 x86_64-w64-mingw32-g++
             REQUIRED)
find_program(ARGCALC_MINGW_RC NAMES x86_64-w64-mingw32-windres)
set(CMAKE_CXX_COMPILER ${ARGCALC_MINGW_CXX})
if(ARGCALC_MINGW_RC)
  set(CMAKE_RC_COMPILER ${ARGCALC_MINGW_RC})
endif()
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# The C++ runtime and libgcc go into each executable, the unit tests' too.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine64)
