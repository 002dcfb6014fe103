'use strict';
// Preloaded into node (node --require) before the launcher: node's Worker,
// replaced by one that fails as node's does where the thread cannot be had,
// as FAILING_WORKER says: "start", no thread for its stack (node throws from
// the constructor); "heap", the thread's heap ran out; "stack", a RangeError
// of the engine's in the thread (each an 'error' event, then the exit).
const { EventEmitter } = require('node:events');
const workerThreads = require('node:worker_threads');

function failure(how) {
  if (how === 'stack') return new RangeError('Maximum call stack size exceeded');
  const start = how === 'start';
  const error = new Error(start ? 'Worker initialization failure' : 'Worker out of memory');
  error.code = start ? 'ERR_WORKER_INIT_FAILED' : 'ERR_WORKER_OUT_OF_MEMORY';
  return error;
}

workerThreads.Worker = class extends EventEmitter {
  constructor() {
    super();
    const how = process.env.FAILING_WORKER;
    if (how === 'start') throw failure(how);
    setImmediate(() => {
      this.emit('error', failure(how));
      this.emit('exit', 1);
    });
  }
};
