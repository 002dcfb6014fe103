# The archive rules of cmake/toolchains/zig.cmake: zig's archiver for every
# static library, link-time optimised or not.
foreach(language C CXX)
  foreach(suffix "" _IPO)
    set(CMAKE_${language}_ARCHIVE_CREATE${suffix} "\"${ARGCALC_ZIG}\" ar qc <TARGET> <LINK_FLAGS> <OBJECTS>")
    set(CMAKE_${language}_ARCHIVE_APPEND${suffix} "\"${ARGCALC_ZIG}\" ar q <TARGET> <LINK_FLAGS> <OBJECTS>")
    set(CMAKE_${language}_ARCHIVE_FINISH${suffix} "\"${ARGCALC_ZIG}\" ranlib <TARGET>")
  endforeach()
endforeach()
