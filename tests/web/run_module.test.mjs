// How the page's runner tells the engine's stack running out, which is
// argcalc's own report, from a fault of the module, which it names: each
// module here is a few bytes made for its one way of ending, run under node.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";

const source = readFileSync(new URL("../../packaging/web/run_module.js", import.meta.url), "utf8");
const runArgcalc = new Function(`${source}\nreturn runArgcalc;`)();
const noMemory = "argcalc: not enough memory to evaluate this expression\n";

// A module exporting one page of memory and _start, whose body is `code`.
function moduleWith(code) {
  const section = (id, bytes) => [id, bytes.length, ...bytes];
  const name = (text) => [text.length, ...Buffer.from(text)];
  const body = [0, ...code, 0x0b];
  return new WebAssembly.Module(Uint8Array.from([
    0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00,
    ...section(1, [1, 0x60, 0, 0]), // one type: no parameter, no result
    ...section(3, [1, 0]),
    ...section(5, [1, 0, 1]),
    ...section(7, [2, ...name("memory"), 2, 0, ...name("_start"), 0, 0]),
    ...section(10, [1, body.length, ...body]),
  ]));
}

const unreachable = [0x00];
const loadFarOutside = [0x41, 0x70, 0x28, 0x02, 0x00, 0x1a]; // i32.load from -16, dropped
const callItself = [0x10, 0x00];

test("the engine's stack running out is argcalc's report", () => {
  assert.deepEqual(runArgcalc(moduleWith(callItself), "1"), { stdout: "", stderr: noMemory, status: 1 });
});

test("a trap says it is a fault, in the engine's words, never a lack of memory", () => {
  for (const [code, words] of [[unreachable, /unreachable/], [loadFarOutside, /out of bounds/]]) {
    const result = runArgcalc(moduleWith(code), "1");
    assert.equal(result.stdout, "");
    assert.equal(result.status, 1);
    assert.match(result.stderr, /^argcalc stopped on a fault of its own: .+\n$/);
    assert.match(result.stderr, words);
  }
});

test("a module that ends without exit has printed its result with status 0", () => {
  assert.deepEqual(runArgcalc(moduleWith([]), "1"), { stdout: "", stderr: "", status: 0 });
});
