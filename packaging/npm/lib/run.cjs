'use strict';
// Runs a WASI command module (wasm32-wasi, WASI preview 1) under node (18
// and later), Bun or Deno as a native program runs: its arguments as given,
// the process's own standard streams, its exit status the process's, and
// nothing of the runtime's on standard error.
//
//   require('./lib/run.cjs').run('/path/to/argcalc.wasm', process.argv.slice(2));
//
// Deep nesting needs more stack than node's main thread has: an input that
// can reach many levels of nesting runs in a worker thread whose stack is
// sized for them, as the native program sizes its own. Where the
// engine still runs out, or the stack or the module's memory cannot be had,
// the program's own report ends the run.

const fs = require('node:fs');
const path = require('node:path');

// node warns on standard error that WASI is experimental, when the module is
// first loaded (Deno when a WASI is made): the warning is dropped, every
// other one kept.
function withoutWasiWarning(task) {
  const emitWarning = process.emitWarning;
  process.emitWarning = (warning, ...rest) => {
    const type = typeof rest[0] === 'object' && rest[0] !== null ? rest[0].type : rest[0];
    if (type === 'ExperimentalWarning' && String(warning).startsWith('WASI ')) return;
    emitWarning.call(process, warning, ...rest);
  };
  try {
    return task();
  } finally {
    process.emitWarning = emitWarning;
  }
}

const kNotEnoughMemory = 'argcalc: not enough memory to evaluate this expression\n';

// The engine's stack for each level of nesting, with a third over the most
// measured on node 20 (298 bytes, for exponents of exponents), and for what
// node and WASI take besides. Inputs of few levels run on the main thread,
// whose 984 KiB hold more than twice what they can need.
const kStackPerLevel = 400;
const kStackBase = 2 * 1024 * 1024;
const kMainThreadLevels = 1000;
// Bun and Deno give a worker thread a stack of their own size, no larger
// than the main thread's: there every input runs on the main thread.
const kSizedThreadStacks = !process.versions.bun && !process.versions.deno;

// The most levels of nesting the module's evaluation can reach on these
// words, counted as the module counts them: the most bytes that can hold a
// level open at one time. A bracket, "^", the exponent marker "E" and a
// letter open one; within a bracket, it stays open only up to the next
// operator read there ("*", "/", "%", a "+" or "-" that is no exponent's
// sign), and its closing bracket closes them all.
function mostLevels(args) {
  const saved = [];
  let here = 0;
  let open = 0;
  let most = 0;
  let previous = 0;
  for (const word of args) {
    for (let i = 0; i < word.length; ++i) {
      const c = word.charCodeAt(i);
      if (c === 32) continue;
      if (c === 40 || c === 91 || c === 94 || c === 69 || (c >= 97 && c <= 122)) {
        ++here;
        if (++open > most) most = open;
        if (c === 40 || c === 91) {
          saved.push(here);
          here = 0;
        }
      } else if ((c === 41 || c === 93) && saved.length > 0) {
        open -= here;
        here = saved.pop();
      } else if (
        c === 42 || c === 47 || c === 37 ||
        ((c === 43 || c === 45) && previous !== 101 && previous !== 69)
      ) {
        open -= here;
        here = 0;
      }
      previous = c;
    }
  }
  return most;
}

// WASI's error numbers are those of these names, in this order from 1: a
// failed write reaches the module as the number its C library reports with
// the native program's words ("No space left on device").
const kWasiErrors = [
  '2BIG ACCES ADDRINUSE ADDRNOTAVAIL AFNOSUPPORT AGAIN ALREADY BADF BADMSG BUSY',
  'CANCELED CHILD CONNABORTED CONNREFUSED CONNRESET DEADLK DESTADDRREQ DOM DQUOT EXIST',
  'FAULT FBIG HOSTUNREACH IDRM ILSEQ INPROGRESS INTR INVAL IO ISCONN ISDIR LOOP MFILE',
  'MLINK MSGSIZE MULTIHOP NAMETOOLONG NETDOWN NETRESET NETUNREACH NFILE NOBUFS NODEV',
  'NOENT NOEXEC NOLCK NOLINK NOMEM NOMSG NOPROTOOPT NOSPC NOSYS NOTCONN NOTDIR NOTEMPTY',
  'NOTRECOVERABLE NOTSOCK NOTSUP NOTTY NXIO OVERFLOW OWNERDEAD PERM PIPE PROTO',
  'PROTONOSUPPORT PROTOTYPE RANGE ROFS SPIPE SRCH STALE TIMEDOUT TXTBSY XDEV NOTCAPABLE',
].join(' ').split(' ');
const kWasiEio = 1 + kWasiErrors.indexOf('IO');

// WASI's fd_write, made here on every runtime: not every runtime's own says
// that a write failed (Deno's reports a full output as written). Like
// writev, it may write less than asked, and fails only having written
// nothing.
function writeAll(memory, fd, iovsAt, count, writtenAt) {
  const view = new DataView(memory.buffer);
  let written = 0;
  try {
    for (let i = 0; i < count; ++i) {
      const base = view.getUint32(iovsAt + 8 * i, true);
      const length = view.getUint32(iovsAt + 8 * i + 4, true);
      const n = fs.writeSync(fd, new Uint8Array(memory.buffer, base, length));
      written += n;
      if (n < length) break;
    }
  } catch (error) {
    if (typeof error.code !== 'string') throw error;
    if (written === 0) {
      const index = kWasiErrors.indexOf(error.code.slice(1));
      return index < 0 ? kWasiEio : index + 1;
    }
  }
  view.setUint32(writtenAt, written, true);
  return 0;
}

function reportNotEnoughMemory() {
  fs.writeSync(2, kNotEnoughMemory);
  return 1;
}

// The module's exit status. The engine's stack running out, or memory that
// cannot be had, ends it with the report (each is a RangeError).
function start(module, argv) {
  try {
    const wasi = withoutWasiWarning(() => {
      const { WASI } = require('node:wasi');
      return new WASI({ version: 'preview1', args: argv, returnOnExit: true });
    });
    // node 18's and Bun's WASI have no getImportObject.
    const calls = {
      ...(wasi.getImportObject ? wasi.getImportObject().wasi_snapshot_preview1 : wasi.wasiImport),
    };
    let memory = null;
    calls.fd_write = (fd, iovs, count, writtenAt) => writeAll(memory, fd, iovs, count, writtenAt);
    const instance = new WebAssembly.Instance(module, { wasi_snapshot_preview1: calls });
    memory = instance.exports.memory;
    return wasi.start(instance);
  } catch (error) {
    if (error instanceof RangeError) return reportNotEnoughMemory();
    throw error;
  }
}

// Runs the module at `modulePath` with the argument words `args` and ends
// the process with its status. The module sees the file's name without
// ".wasm" as its program name.
function run(modulePath, args) {
  const module = new WebAssembly.Module(fs.readFileSync(modulePath));
  const argv = [path.basename(modulePath, '.wasm'), ...args];
  const levels = mostLevels(args);
  if (levels <= kMainThreadLevels || !kSizedThreadStacks) {
    process.exitCode = start(module, argv);
    return;
  }
  const { Worker } = require('node:worker_threads');
  const stackSizeMb = Math.ceil((kStackBase + levels * kStackPerLevel) / (1024 * 1024));
  let worker;
  try {
    worker = new Worker(`require(${JSON.stringify(__filename)}).runInWorker()`, {
      eval: true,
      workerData: { module, argv },
      resourceLimits: { stackSizeMb },
      stdin: false,
      stdout: false,
      stderr: false,
    });
  } catch (error) {
    if (!isOutOfMemory(error)) throw error;
    process.exit(reportNotEnoughMemory());
  }
  worker.on('error', (error) => {
    if (!isOutOfMemory(error)) throw error;
    process.exit(reportNotEnoughMemory());
  });
  worker.on('exit', (status) => process.exit(status));
}

// A thread that could not start (no room for its stack), a heap that ran out,
// or a RangeError of the engine's: a stack or a memory it could not have.
function isOutOfMemory(error) {
  return (
    error instanceof RangeError ||
    error.code === 'ERR_WORKER_INIT_FAILED' ||
    error.code === 'ERR_WORKER_OUT_OF_MEMORY'
  );
}

// The worker thread's part of run().
function runInWorker() {
  const { workerData } = require('node:worker_threads');
  process.exit(start(workerData.module, workerData.argv));
}

module.exports = { run, runInWorker };
