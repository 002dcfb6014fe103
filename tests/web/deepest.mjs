// Prints the deepest nesting the web page evaluates in each engine: the
// largest N for which "(" x N, "1", ")" x N shows 1, in a page that has run
// an input before, and as the first input of a fresh page, opened from a
// link, which can reach a little less.
//
//   node tests/web/deepest.mjs argcalc-1.0.0.html [chromium|firefox|webkit...]
import { pathToFileURL } from "node:url";
import { engineNames, openEngine } from "./engines.mjs";

const [page, ...engines] = process.argv.slice(2);
if (!page) throw new Error("usage: node tests/web/deepest.mjs PAGE [ENGINE...]");
const pageUrl = pathToFileURL(page).href;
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
