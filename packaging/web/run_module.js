// The page's worker: runs argcalc.wasm once for each message, with the one
// argument word given, and answers with what the program wrote to standard
// output and standard error and its exit status. The module imports only
// the few WASI calls it makes; they are answered here, from memory.
"use strict";

const noMemoryReport = "argcalc: not enough memory to evaluate this expression\n";
const errnoBadf = 8;
const errnoNosys = 52;

class Exit {
  constructor(status) {
    this.status = status;
  }
}

function run(module, word) {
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
    } else if (error instanceof RangeError || error instanceof WebAssembly.RuntimeError) {
      // The engine's own stack or the memory for the module (a RangeError),
      // or the module's stack (a trap) ran out: nothing was printed yet, as
      // the result is written at the end.
      return { stdout: "", stderr: noMemoryReport, status: 1 };
    } else {
      throw error;
    }
  }
  const text = (fd) => new TextDecoder().decode(join(written[fd]));
  return { stdout: text(1), stderr: text(2), status };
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

self.onmessage = (event) => {
  const { id, module, word } = event.data;
  self.postMessage({ id, ...run(module, word) });
};
