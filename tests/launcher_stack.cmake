# The launcher under node when the engine's own stack runs out, on the main
# thread and in the worker thread that inputs with many bytes that can open a
# level run in: the program's report on standard error and status 1, not
# node's RangeError; and a run that fits is the program's own.
# Where the worker thread cannot run (no room for its stack or its heap), the
# report too: node's Worker is replaced by tests/failing_worker.js for that.
#   cmake -DLAUNCHER=cmake/toolchains/node-wasi -DPROBE=engine_stack_probe.wasm \
#         -DFAILING_WORKER=tests/failing_worker.js -P tests/launcher_stack.cmake

set(report "argcalc: not enough memory to evaluate this expression\n")
# More bytes that can open a level than the main thread takes.
string(REPEAT "a" 1200 letters)
set(failed OFF)

# COMMAND: the launcher, or node with the failing Worker preloaded into it.
function(expect name want_status want_out want_err)
  set(command ${LAUNCHER})
  if(name MATCHES "^worker fails: (.*)")
    set(command ${CMAKE_COMMAND} -E env FAILING_WORKER=${CMAKE_MATCH_1} node --require ${FAILING_WORKER} ${LAUNCHER})
  endif()
  execute_process(COMMAND ${command} ${PROBE} ${ARGN}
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
foreach(how start heap stack)
  expect("worker fails: ${how}" 1 "" "${report}" 10 ${letters})
endforeach()
