// What the native program prints, which the page must show byte for byte.
// ARGCALC_NATIVE names the program; ARGCALC_PAGE the page under test.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import path from "node:path";
import { pathToFileURL } from "node:url";

export function required(name) {
  const value = process.env[name];
  if (!value) throw new Error(`${name} must name a file`);
  return value;
}

export const pagePath = path.resolve(required("ARGCALC_PAGE"));
export const pageUrl = pathToFileURL(pagePath).href;
export const native = path.resolve(required("ARGCALC_NATIVE"));
export const screenshots = path.resolve(process.env.ARGCALC_SCREENSHOTS || path.dirname(pagePath));

export const nested = (levels) => "(".repeat(levels) + "1" + ")".repeat(levels);

const wordsAt = 100000; // one argument word of Linux holds at most 128 KiB

// What the native program prints for the expression, given in words short
// enough for the command line; `shell` runs it under a shell's limits first.
export function runNative(word, shell = "") {
  const words = [];
  for (let at = 0; at < word.length || words.length === 0; at += wordsAt) {
    words.push(word.slice(at, at + wordsAt));
  }
  const run = shell
    ? spawnSync("/bin/sh", ["-c", `${shell}; exec "$0" "$@"`, native, ...words], { env: {} })
    : spawnSync(native, words, { env: {} });
  assert.equal(run.error, undefined, `${native} could not be run`);
  return { stdout: run.stdout.toString("utf8"), stderr: run.stderr.toString("utf8"), status: run.status };
}

// The program's report when it cannot have the stack for an expression: an
// address space of 12 MiB holds no stack for 400,000 levels. The page says
// the same where the browser's stack runs out.
export function noStackReport() {
  const report = runNative(nested(400000), "ulimit -v 12288");
  assert.equal(report.status, 1, "the native program refuses the deep expression in 12 MiB");
  assert.notEqual(report.stderr, "");
  return report;
}

export const label = (word) => (word.length > 40 ? `${word.slice(0, 12)}... (${word.length} bytes)` : word);
