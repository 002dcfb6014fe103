// Prints the deepest nesting the web page evaluates in each engine: the
// largest N for which "(" x N, "1", ")" x N shows 1, in a page that has run
// an input before, and as the first input of a fresh page, opened from a
// link, which can reach a little less. With --no-worker, in a copy of the
// page made for a browser without Worker, which evaluates on its own thread.
//
//   node tests/web/deepest.mjs [--no-worker] argcalc-1.0.0.html [chromium|firefox|webkit...]
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { engineNames, openEngine } from "./engines.mjs";

const options = process.argv.slice(2);
const noWorker = options[0] === "--no-worker";
const [page, ...engines] = noWorker ? options.slice(1) : options;
if (!page) throw new Error("usage: node tests/web/deepest.mjs [--no-worker] PAGE [ENGINE...]");
let pageUrl = pathToFileURL(page).href;
const scratch = mkdtempSync(path.join(tmpdir(), "argcalc-deepest-"));
process.on("exit", () => rmSync(scratch, { recursive: true, force: true }));
if (noWorker) {
  const copy = path.join(scratch, "page.html");
  writeFileSync(copy, readFileSync(page, "utf8").replace("<head>", "<head>\n<script>delete window.Worker;</script>"));
  pageUrl = pathToFileURL(copy).href;
}
const nested = (levels) => "(".repeat(levels) + "1" + ")".repeat(levels);

const shown = () => new Promise((resolve) => {
  const check = () => {
    if (document.getElementById("status").textContent === "") return void setTimeout(check, 5);
    resolve(document.getElementById("output").textContent);
  };
  check();
});

// The largest N for which evaluates(N) holds, where it holds for 1.
async function largest(evaluates) {
  let low = 1;
  let high = 2;
  while (await evaluates(high)) [low, high] = [high, high * 2];
  while (low + 1 < high) {
    const middle = Math.floor((low + high) / 2);
    if (await evaluates(middle)) low = middle;
    else high = middle;
  }
  return low;
}

for (const name of engines.length > 0 ? engines : engineNames) {
  const tab = await openEngine(name);
  try {
    await tab.goto(pageUrl);
    const warm = await largest(async (levels) => (await tab.run((word) => {
      const box = document.getElementById("expression");
      document.getElementById("status").textContent = "";
      box.value = word;
      box.dispatchEvent(new Event("input", { bubbles: true }));
    }, nested(levels)), await tab.run(shown)) === "1\n");
    // A browser of its own for each: in one tab, the engine keeps the code
    // it has made faster, whose frames are smaller, across pages.
    const fresh = await largest(async (levels) => {
      const first = await openEngine(name);
      try {
        await first.goto(`${pageUrl}#${nested(levels)}`);
        return (await first.run(shown)) === "1\n";
      } finally {
        await first.close();
      }
    });
    console.log(`${tab.version}: ${warm} levels; ${fresh} as a fresh page's first input`);
  } finally {
    await tab.close();
  }
}
