# WebAssembly with the WASI system interface, with Debian's clang and lld and
# its wasi-libc, libc++-dev-wasm32, libc++abi-14-dev-wasm32 and
# libclang-rt-dev-wasm32. The tests run under node (node-wasi beside this file).
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(CMAKE_C_COMPILER clang)
set(CMAKE_C_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
set(CMAKE_AR llvm-ar CACHE FILEPATH "")
set(CMAKE_RANLIB llvm-ranlib CACHE FILEPATH "")
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/node-wasi)

# What the module's build needs, asked of the compiler where it looks: a
# missing piece stops the configure step here, naming the Debian package
# that brings it, rather than in CMake's compiler checks.
set(missing "")
foreach(pair IN ITEMS clang++:clang wasm-ld:lld llvm-ar:llvm)
  string(REGEX REPLACE ":.*" "" tool "${pair}")
  string(MAKE_C_IDENTIFIER "ARGCALC_WASI_${tool}" variable)
  find_program(${variable} ${tool})
  if(NOT ${variable})
    list(APPEND missing "${pair}")
  endif()
endforeach()
if(NOT missing)
  foreach(pair IN ITEMS libc.a:wasi-libc libc++.a:libc++-dev-wasm32 libc++abi.a:libc++abi-14-dev-wasm32
                        compiler-rt:libclang-rt-dev-wasm32)
    string(REGEX REPLACE ":.*" "" library "${pair}")
    if(library STREQUAL "compiler-rt")
      set(ask --rtlib=compiler-rt -print-libgcc-file-name)
    else()
      set(ask -print-file-name=${library})
    endif()
    execute_process(COMMAND ${ARGCALC_WASI_clang__} --target=wasm32-wasi ${ask}
                    OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(NOT IS_ABSOLUTE "${found}" OR NOT EXISTS "${found}")
      list(APPEND missing "${pair}")
    endif()
  endforeach()
endif()
if(missing)
  set(named "")
  set(packages "")
  foreach(pair IN LISTS missing)
    string(REGEX REPLACE ":.*" "" what "${pair}")
    string(REGEX REPLACE ".*:" "" package "${pair}")
    list(APPEND named "${what} (Debian package ${package})")
    list(APPEND packages ${package})
  endforeach()
  list(JOIN named ", " named)
  list(JOIN packages " " packages)
  message(FATAL_ERROR "The WebAssembly build needs ${named}, not found. On Debian it takes "
                      "apt-get install clang lld llvm wasi-libc libc++-dev-wasm32 "
                      "libc++abi-14-dev-wasm32 libclang-rt-dev-wasm32 (missing here: ${packages})")
endif()
