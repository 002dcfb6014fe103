# Hardening that costs next to nothing at run time: a stack protector for the
# functions with arrays, stack-clash protection (not on Windows), a
# position-independent executable (static ones too, where the C library can
# relocate one at start), and relocations made read-only before main (full
# RELRO).
#
# Each flag is checked with the compiler in use, a cross one included, and
# goes in front of CMAKE_CXX_FLAGS or CMAKE_EXE_LINKER_FLAGS, which a
# distribution fills from CXXFLAGS and LDFLAGS: on every command line its own
# flags come after these, so where they disagree the distribution's win.
#
# Not under the sanitizers, which check the stack themselves and whose own
# start-up is left as it is. Nor for WebAssembly: a module's code and return
# addresses lie outside the memory it can address, and it has no relocations
# to protect.

set(ARGCALC_LINKS_STATIC_PIE OFF)
if(NOT ARGCALC_HARDEN OR ARGCALC_SANITIZE OR ARGCALC_FUZZ OR ARGCALC_TARGET_IS_WASI)
  return()
endif()

include(CheckCXXSourceCompiles)
# A function with an array, so that the protector's check and its failure
# routine are really compiled in and linked (mingw-w64 takes them from
# libssp).
set(hardening_probe "
void fill(char* p, unsigned long n) { for (unsigned long i = 0; i < n; ++i) p[i] = 1; }
int main(int argc, char**) { char buffer[64]; fill(buffer, sizeof buffer); return buffer[argc]; }")
set(hardening_rejected "not supported" "unrecognized" "unknown" "ignored")

# Whether a program compiled with `compile_flags` and linked with
# `link_flags` as well builds without a complaint. clang's driver accepts a
# flag it has no use for on the target (-fstack-clash-protection for arm64
# or macOS, -static-pie for FreeBSD), drops it and says "argument unused
# during compilation": the flag is then not supported. (That complaint
# counts for the flags tried only: the builder's own may draw it too.)
function(argcalc_builds_with result compile_flags link_flags)
  set(rejected ${hardening_rejected})
  separate_arguments(words UNIX_COMMAND "${compile_flags}")
  foreach(flag IN LISTS words link_flags)
    string(REGEX REPLACE "([][+.*?()^$|\\\\])" "\\\\\\1" flag_pattern "${flag}")
    list(APPEND rejected "argument unused during compilation: '${flag_pattern}'")
  endforeach()
  set(CMAKE_REQUIRED_FLAGS "${compile_flags}")
  set(CMAKE_REQUIRED_LINK_OPTIONS ${link_flags})
  set(CMAKE_REQUIRED_QUIET ON)
  check_cxx_source_compiles("${hardening_probe}" ${result} FAIL_REGEX ${rejected})
endfunction()

set(hardening_compile)
set(hardening_link)
argcalc_builds_with(ARGCALC_HAS_STACK_PROTECTOR_STRONG -fstack-protector-strong "")
if(ARGCALC_HAS_STACK_PROTECTOR_STRONG)
  list(APPEND hardening_compile -fstack-protector-strong)
endif()
# Not for Windows: its programs probe every page of a large frame already
# (__chkstk), and GCC's stack-clash protection there can stop the compiler
# itself (GCC bug 90458: an internal error in seh_emit_stackalloc at -O3).
if(NOT WIN32)
  argcalc_builds_with(ARGCALC_HAS_STACK_CLASH_PROTECTION -fstack-clash-protection "")
  if(ARGCALC_HAS_STACK_CLASH_PROTECTION)
    list(APPEND hardening_compile -fstack-clash-protection)
  endif()
endif()

# Windows programs are relocatable by their format; mingw-w64's linker marks
# them for address randomisation by default.
if(NOT WIN32)
  if(ARGCALC_BUILDER_STATIC STREQUAL "-static")
    # The builder's own static link, which is not position independent.
  elseif(ARGCALC_BUILDER_STATIC STREQUAL "-static-pie")
    # The builder's own static PIE (its flags are in the probe already).
    argcalc_builds_with(ARGCALC_HAS_BUILDER_STATIC_PIE -fPIE "")
    if(ARGCALC_HAS_BUILDER_STATIC_PIE)
      list(APPEND hardening_compile -fPIE)
    endif()
  elseif(ARGCALC_STATIC AND NOT APPLE)
    # Some C libraries cannot start a static PIE: the program is then linked
    # with plain -static. (macOS has no static C library.)
    argcalc_builds_with(ARGCALC_HAS_STATIC_PIE -fPIE -static-pie)
    set(ARGCALC_LINKS_STATIC_PIE ${ARGCALC_HAS_STATIC_PIE})
    if(ARGCALC_HAS_STATIC_PIE)
      list(APPEND hardening_compile -fPIE)
    endif()
  else()
    argcalc_builds_with(ARGCALC_HAS_PIE -fPIE -pie)
    if(ARGCALC_HAS_PIE)
      list(APPEND hardening_compile -fPIE)
      list(APPEND hardening_link -pie)
    endif()
  endif()
  # An ELF matter: Apple's linker refuses -z, and zig's for macOS takes it
  # and does nothing.
  if(NOT APPLE)
    argcalc_builds_with(ARGCALC_HAS_RELRO_NOW "" "-Wl,-z,relro;-Wl,-z,now")
    if(ARGCALC_HAS_RELRO_NOW)
      list(APPEND hardening_link -Wl,-z,relro -Wl,-z,now)
    endif()
  endif()
endif()

list(JOIN hardening_compile " " hardening_compile)
list(JOIN hardening_link " " hardening_link)
string(STRIP "${hardening_compile} ${hardening_link}" hardening_flags)
message(STATUS "Hardening: ${hardening_flags}")
string(STRIP "${hardening_compile} ${CMAKE_CXX_FLAGS}" CMAKE_CXX_FLAGS)
string(STRIP "${hardening_link} ${CMAKE_EXE_LINKER_FLAGS}" CMAKE_EXE_LINKER_FLAGS)
