# The launcher under node when the engine's own stack runs out, on the main
# thread and in the worker thread that inputs with many bytes that can open a
# level run in: the program's report on standard error and status 1, not
# node's RangeError; and a run that fits is the program's own.
#   cmake -DLAUNCHER=cmake/toolchains/node-wasi -DPROBE=engine_stack_probe.wasm \
#         -P tests/launcher_stack.cmake

set(report "argcalc: not enough memory to evaluate this expression\n")
# More bytes that can open a level than the main thread takes.
string(REPEAT "a" 1200 letters)
set(failed OFF)

function(expect name want_status want_out want_err)
  execute_process(COMMAND ${LAUNCHER} ${PROBE} ${ARGN}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status STREQUAL want_status OR NOT out STREQUAL want_out OR NOT err STREQUAL want_err)
    message(SEND_ERROR "${name}: status ${status}, standard output '${out}', "
                       "standard error '${err}'; expected ${want_status}, '${want_out}', '${want_err}'")
  endif()
endfunction()

expect("shallow, main thread" 0 "3051755\n" "" 10)
expect("shallow, worker" 0 "3051755\n" "" 10 ${letters})
expect("too deep, main thread" 1 "" "${report}" 100000000)
expect("too deep, worker" 1 "" "${report}" 100000000 ${letters})
