# Whether the builder's own flags link every program statically: Buildroot's
# and Yocto's static builds pass -static in LDFLAGS (CMAKE_EXE_LINKER_FLAGS),
# and a -static in CXXFLAGS reaches the link too, as CMake links with the
# compile flags. Their choice stands: argcalc then adds no static flag of its
# own, as gcc given both -static and -static-pie puts the start file of a
# program that is not position independent into one that is, and that
# program crashes before main (seen on arm64 and ppc64el).
#
# ARGCALC_BUILDER_STATIC: the builder's flag (-static or -static-pie, the last
# one given), or empty; ARGCALC_BUILDER_STATIC_FROM: the variable it was in.

set(ARGCALC_BUILDER_STATIC "")
set(ARGCALC_BUILDER_STATIC_FROM "")
string(TOUPPER "${CMAKE_BUILD_TYPE}" builder_config)
foreach(flags_variable CMAKE_CXX_FLAGS CMAKE_CXX_FLAGS_${builder_config}
                       CMAKE_EXE_LINKER_FLAGS CMAKE_EXE_LINKER_FLAGS_${builder_config})
  if(flags_variable MATCHES "_$")
    continue()
  endif()
  separate_arguments(builder_words UNIX_COMMAND "${${flags_variable}}")
  foreach(word IN LISTS builder_words)
    if(word STREQUAL "-static" OR word STREQUAL "-static-pie")
      set(ARGCALC_BUILDER_STATIC ${word})
      set(ARGCALC_BUILDER_STATIC_FROM ${flags_variable})
    endif()
  endforeach()
endforeach()
