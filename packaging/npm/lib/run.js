'use strict';
// Runs a WASI command module (wasm32-wasi, WASI preview 1) under node as a
// native program runs: its arguments as given, the process's own standard
// streams, its exit status the process's, and nothing of node's on standard
// error.
//
//   require('./lib/run.js').run('/path/to/argcalc.wasm', process.argv.slice(2));
//
// Deep nesting needs more stack than node's main thread has: an input with
// many bytes that can open a level of nesting runs in a worker thread whose
// stack is sized for them, as the native program sizes its own. Where the
// engine still runs out, or the stack or the module's memory cannot be had,
// the program's own report ends the run.

const fs = require('node:fs');
const path = require('node:path');

// node warns on standard error that WASI is experimental, once, when the
// module is first loaded: the warning is dropped, every other one kept.
function loadWasi() {
  const emitWarning = process.emitWarning;
  process.emitWarning = (warning, ...rest) => {
    const type = typeof rest[0] === 'object' && rest[0] !== null ? rest[0].type : rest[0];
    if (type === 'ExperimentalWarning' && String(warning).startsWith('WASI ')) return;
    emitWarning.call(process, warning, ...rest);
  };
  try {
    return require('node:wasi').WASI;
  } finally {
    process.emitWarning = emitWarning;
  }
}
const WASI = loadWasi();

const kNotEnoughMemory = 'argcalc: not enough memory to evaluate this expression\n';

// The engine's stack for each byte that can open a level of nesting (a
// bracket, "^", the exponent marker "E" or a letter), with a third over the
// most measured on node 20 (298 bytes, for exponents of exponents), and for
// what node and WASI take besides. Inputs with few such bytes run on the
// main thread, whose 984 KiB hold more than twice what they can need.
const kStackPerOpener = 400;
const kStackBase = 2 * 1024 * 1024;
const kMainThreadOpeners = 1000;

function levelOpeners(args) {
  let count = 0;
  for (const word of args) {
    for (let i = 0; i < word.length; ++i) {
      const c = word.charCodeAt(i);
      if (c === 40 || c === 91 || c === 94 || c === 69 || (c >= 97 && c <= 122)) ++count;
    }
  }
  return count;
}

function reportNotEnoughMemory() {
  fs.writeSync(2, kNotEnoughMemory);
  return 1;
}

// The module's exit status. The engine's stack running out, or memory that
// cannot be had, ends it with the report (each is a RangeError).
function start(module, argv) {
  try {
    const wasi = new WASI({ version: 'preview1', args: argv, returnOnExit: true });
    const instance = new WebAssembly.Instance(module, wasi.getImportObject());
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
  const openers = levelOpeners(args);
  if (openers <= kMainThreadOpeners) {
    process.exitCode = start(module, argv);
    return;
  }
  const { Worker } = require('node:worker_threads');
  const stackSizeMb = Math.ceil((kStackBase + openers * kStackPerOpener) / (1024 * 1024));
  const worker = new Worker(`require(${JSON.stringify(__filename)}).runInWorker()`, {
    eval: true,
    workerData: { module, argv },
    resourceLimits: { stackSizeMb },
    stdin: false,
    stdout: false,
    stderr: false,
  });
  // A thread that could not start, or whose heap ran out.
  worker.on('error', () => process.exit(reportNotEnoughMemory()));
  worker.on('exit', (status) => process.exit(status));
}

// The worker thread's part of run().
function runInWorker() {
  const { workerData } = require('node:worker_threads');
  process.exit(start(workerData.module, workerData.argv));
}

module.exports = { run, runInWorker };
