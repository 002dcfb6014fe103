// Runs argcalc.wasm once, with the one argument word given, and gives what
// the program wrote to standard output and standard error and its exit
// status. The module imports only the few WASI calls it makes; they are
// answered here, from memory. The page runs this file as its worker, which
// answers each message, and, where no worker can start, on its own thread.
"use strict";

function runArgcalc(module, word) {
  const noMemoryReport = "argcalc: not enough memory to evaluate this expression\n";
  const errnoBadf = 8;
  const errnoNosys = 52;
  class Exit {
    constructor(status) {
      this.status = status;
    }
  }

  const encoder = new TextEncoder();
  const args = ["argcalc", word].map((text) => encoder.encode(text + "\0"));
  const argsSize = args.reduce((total, arg) => total + arg.length, 0);
  const written = { 1: [], 2: [] };
  let memory = null;

  const wasi = {
    args_sizes_get(countAt, sizeAt) {
      const view = new DataView(memory.buffer);
      view.setUint32(countAt, args.length, true);
      view.setUint32(sizeAt, argsSize, true);
      return 0;
    },
    args_get(pointersAt, bytesAt) {
      const view = new DataView(memory.buffer);
      const bytes = new Uint8Array(memory.buffer);
      args.forEach((arg, i) => {
        view.setUint32(pointersAt + 4 * i, bytesAt, true);
        bytes.set(arg, bytesAt);
        bytesAt += arg.length;
      });
      return 0;
    },
    fd_write(fd, iovsAt, iovsCount, writtenAt) {
      if (!(fd in written)) return errnoBadf;
      const view = new DataView(memory.buffer);
      let total = 0;
      for (let i = 0; i < iovsCount; i++) {
        const base = view.getUint32(iovsAt + 8 * i, true);
        const length = view.getUint32(iovsAt + 8 * i + 4, true);
        written[fd].push(new Uint8Array(memory.buffer, base, length).slice());
        total += length;
      }
      view.setUint32(writtenAt, total, true);
      return 0;
    },
    // Only a full output is waited for, and these outputs are never full.
    poll_oneoff() {
      return errnoNosys;
    },
    proc_exit(status) {
      throw new Exit(status);
    },
  };

  let status = 0;
  try {
    const instance = new WebAssembly.Instance(module, { wasi_snapshot_preview1: wasi });
    memory = instance.exports.memory;
    instance.exports._start();
  } catch (error) {
    if (error instanceof Exit) {
      status = error.status;
    } else if (outOfRoom(error)) {
      // Nothing was printed yet, as the result is written at the end.
      return { stdout: "", stderr: noMemoryReport, status: 1 };
    } else if (error instanceof WebAssembly.RuntimeError) {
      // A trap is a fault of the program, never a lack of room: the module
      // checks its own stack before it evaluates.
      return { stdout: "", stderr: `argcalc stopped on a fault of its own: ${error.message}\n`, status: 1 };
    } else {
      throw error;
    }
  }
  const text = (fd) => new TextDecoder().decode(join(written[fd]));
  return { stdout: text(1), stderr: text(2), status };

  // The engine's own stack ran out under the module, or no memory could be had
  // for it: V8 and JavaScriptCore throw a RangeError, SpiderMonkey its
  // InternalError, "too much recursion".
  function outOfRoom(error) {
    return error instanceof RangeError ||
      (typeof InternalError === "function" && error instanceof InternalError);
  }

  function join(chunks) {
    const all = new Uint8Array(chunks.reduce((total, chunk) => total + chunk.length, 0));
    let at = 0;
    for (const chunk of chunks) {
      all.set(chunk, at);
      at += chunk.length;
    }
    return all;
  }
}

if (typeof WorkerGlobalScope === "function" && self instanceof WorkerGlobalScope) {
  self.onmessage = (event) => {
    const { id, module, word } = event.data;
    self.postMessage({ id, ...runArgcalc(module, word) });
  };
  // Tells the page that its worker started: an error before this is one of
  // starting, as where the server's policy allows no worker.
  self.postMessage({ started: true });
}
