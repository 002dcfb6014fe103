// Prints the deepest nesting the web page evaluates in headless Chromium:
// the largest N for which "(" x N, "1", ")" x N shows 1.
//
//   node tests/web/deepest.mjs argcalc-1.0.0.html [CHROMIUM]
import { pathToFileURL } from "node:url";
import { chromium } from "playwright-core";

const [page, executablePath = "/usr/bin/chromium"] = process.argv.slice(2);
const browser = await chromium.launch({ executablePath, args: ["--disable-gpu", "--no-first-run"] });
const tab = await browser.newPage();
await tab.goto(pathToFileURL(page).href);

async function evaluates(levels) {
  await tab.evaluate(() => { document.getElementById("status").textContent = ""; });
  await tab.fill("#expression", "(".repeat(levels) + "1" + ")".repeat(levels));
  await tab.waitForFunction(() => document.getElementById("status").textContent !== "");
  return (await tab.textContent("#output")) === "1\n";
}

let low = 1;
let high = 2;
while (await evaluates(high)) [low, high] = [high, high * 2];
while (low + 1 < high) {
  const middle = Math.floor((low + high) / 2);
  if (await evaluates(middle)) low = middle;
  else high = middle;
}
console.log(`${low} levels (${await browser.version()})`);
await browser.close();
