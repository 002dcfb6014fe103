// Prints which functions give another result in the page than the native
// program, on a fixed spread of arguments of each: the page's module has
// wasi-libc's math functions, not the system's C library's. The module is
// run in the page the way the page runs it; the engine does not matter, as
// WebAssembly's arithmetic is the same in every one.
//
//   ARGCALC_PAGE=argcalc-1.0.0.html ARGCALC_NATIVE=build/release/argcalc \
//     node tests/web/differences.mjs [chromium|firefox|webkit]
import { openEngine } from "./engines.mjs";
import { pageUrl, runNative } from "./native.mjs";

const functions = ["abs", "fabs", "floor", "ceil", "sqrt", "exp", "sin", "cos", "tan", "asin", "acos",
  "atan", "sinh", "cosh", "tanh", "asinh", "acosh", "atanh", "ln", "log"];
const literal = (x) => (x < 0 ? `(0-${literal(-x)})` : x.toExponential(16).replace("e+", "e"));
const args = [];
for (let k = -120; k <= 120; k++) args.push(k / 7, 1.37 ** k, -(1.37 ** k));
const words = functions.flatMap((name) => args.map((x) => `${name}(${literal(x)})`));
words.push(...args.map((x) => `2^${literal(x)}`), ...args.map((x) => `${literal(x)}^2.5`));

const tab = await openEngine(process.argv[2] || "chromium");
try {
  await tab.goto(pageUrl);
  const shown = await tab.run(async (words) => {
    const bytes = Uint8Array.from(atob(document.getElementById("module").textContent), (c) => c.charCodeAt(0));
    const module = await WebAssembly.compile(bytes);
    return words.map((word) => runArgcalc(module, word).stdout);
  }, words);
  const differ = new Map();
  words.forEach((word, i) => {
    const native = runNative(word).stdout;
    if (shown[i] === native) return;
    const name = word.match(/^[a-z]+/)?.[0] ?? "^";
    if (!differ.has(name)) differ.set(name, []);
    differ.get(name).push(`${word}: ${shown[i].trim()} in the page, ${native.trim()} natively`);
  });
  console.log(`${tab.version}: ${words.length} inputs; ${differ.size === 0 ? "none differ" : "these differ:"}`);
  for (const [name, rows] of differ) console.log(`  ${name}: ${rows.length}, as ${rows[0]}`);
} finally {
  await tab.close();
}
