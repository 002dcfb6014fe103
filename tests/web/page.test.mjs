// The web page in a real browser: headless Chromium opens it from file://,
// offline, and every expression of the table must show what the native
// program prints, typed into the box and opened from a link.
//
//   ARGCALC_PAGE=argcalc-1.0.0.html ARGCALC_NATIVE=build/release/argcalc \
//     node --test tests/web/
//
// ARGCALC_CHROMIUM names the browser (default: chromium on PATH); the
// screenshots go to ARGCALC_SCREENSHOTS (default: the page's folder).
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import path from "node:path";
import { chromium } from "playwright-core";
import { onPath } from "./engines.mjs";
import { label, nested, noStackReport, pageUrl, runNative, screenshots } from "./native.mjs";
import { slowWorkers } from "./slow-workers.mjs";

// Past what the page can evaluate: 10,000 levels outgrow the browser's own
// stack; 1,500,000 brackets opened, more than the stack the module is linked
// with holds, are refused by the module's own check before it starts. The
// page must say what argcalc says without the stack.
const pastEngineStack = nested(10000);
const pastModuleStack = "(".repeat(1500000) + "1";
const deepest = nested(500000);

const cases = [
  // The README's tour.
  "2*(3+4)",
  "1.5e3 / 7",
  "sqrt 2",
  "1 000 000 / 3",
  "2^64",
  "20!",
  "1e-20",
  "4*atan(1)",
  "log 8",
  "1/0",
  "(1+2",
  "2*-3",
  "2*(0-3)",
  "sin pi",
  // Long whole numbers, infinities and NaN.
  "170!",
  "2^1023*1.9999999999999998",
  "0-1/0",
  "0/0",
  // Syntax errors further in, the other report's form, a character beyond
  // ASCII (its caret counts bytes) and the characters an address escapes.
  "1+2)*3",
  "2^3^2!!",
  "2 * (3 + é)",
  "5%3 + [1+2)",
  "'; #x=1?&",
  // Unknown names, the functions and the constants.
  "foo(2)",
  "sqrt(2)^2 - e^ln 2",
  "atanh 1 + acosh 0",
  "1e(1+1) % 7.5",
  "0.1+0.2",
  // Nested past what the page's stack holds.
  pastEngineStack,
  pastModuleStack,
];

let browser;
let context;
let page;
const requests = [];
const pageErrors = [];
let expected;
let noStack;

before(async () => {
  mkdirSync(screenshots, { recursive: true });
  noStack = noStackReport();
  expected = new Map(cases.map((word) => {
    const beyondPage = word === pastEngineStack || word === pastModuleStack;
    return [word, beyondPage ? noStack : runNative(word)];
  }));

  browser = await chromium.launch({
    executablePath: process.env.ARGCALC_CHROMIUM || onPath("chromium"),
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
      "--disable-component-update", "--disable-sync"],
  });
  context = await browser.newContext({ offline: true, viewport: { width: 390, height: 844 } });
  context.on("request", (request) => requests.push(request.url()));
  page = await context.newPage();
  page.on("pageerror", (error) => pageErrors.push(String(error)));
});

after(async () => {
  await browser?.close();
});

async function shown() {
  return page.evaluate(() => {
    const error = document.getElementById("error");
    return {
      stdout: document.getElementById("output").textContent,
      stderr: error.hidden ? "" : error.textContent + "\n",
      status: Number(document.getElementById("status").textContent),
    };
  });
}

async function settled() {
  await page.waitForFunction(() => document.getElementById("status").textContent !== "", null,
    { timeout: 60000 });
  return shown();
}

describe("the page shows what the program prints", () => {
  test("typed into the box, with the keyboard alone", async () => {
    await page.goto(pageUrl);
    assert.equal(await page.evaluate(() => document.activeElement.id), "expression",
      "the box has the focus when the page opens");
    for (const word of cases) {
      await page.keyboard.press("Control+A");
      await page.keyboard.press("Backspace");
      if (word.length <= 100) await page.keyboard.type(word);
      else await page.keyboard.insertText(word);
      await page.evaluate(() => { document.getElementById("status").textContent = ""; });
      await page.keyboard.press("Enter");
      assert.deepEqual(await settled(), expected.get(word), label(word));
      // The address follows what was typed.
      const fragment = new URL(page.url()).hash.slice(1);
      assert.equal(decodeURIComponent(fragment), word, `the address of ${label(word)}`);
    }
  });

  test("opened from a link", async () => {
    for (const word of cases) {
      await page.goto("about:blank");
      await page.goto(`${pageUrl}#${encodeURIComponent(word)}`);
      assert.equal(await page.inputValue("#expression"), word, `the box holds ${label(word)}`);
      assert.deepEqual(await settled(), expected.get(word), label(word));
    }
  });

  test("opened from the address the page gave", async () => {
    await page.goto(pageUrl);
    const word = "100% - 2^[3]";
    await page.fill("#expression", word);
    await settled();
    const address = page.url();
    await page.goto("about:blank");
    await page.goto(address);
    assert.equal(await page.inputValue("#expression"), word);
    assert.deepEqual(await settled(), runNative(word));
    // An address changed in place, as by the reader, is followed too.
    await page.evaluate(() => {
      document.getElementById("status").textContent = "";
      location.hash = "#2%5E10";
    });
    assert.equal(await page.inputValue("#expression"), "2^10");
    assert.deepEqual(await settled(), runNative("2^10"));
  });

  test("an empty box shows nothing and clears the address", async () => {
    await page.goto(`${pageUrl}#1%2B1`);
    await settled();
    await page.fill("#expression", "");
    await page.waitForFunction(() => document.getElementById("output").textContent === "");
    assert.deepEqual(await page.evaluate(() => [document.getElementById("status").textContent,
      document.getElementById("exit").hidden, location.hash]), ["", true, ""]);
  });
});

// Enters an expression in the page and resolves, in the page's own time, how
// long it took to show a result.
function timedInput(word) {
  return page.evaluate((word) => new Promise((resolve) => {
    const box = document.getElementById("expression");
    const status = document.getElementById("status");
    status.textContent = "";
    const start = performance.now();
    const watch = new MutationObserver(() => {
      if (status.textContent === "") return;
      watch.disconnect();
      resolve(performance.now() - start);
    });
    watch.observe(status, { childList: true, characterData: true, subtree: true });
    box.value = word;
    box.dispatchEvent(new Event("input", { bubbles: true }));
  }), word);
}

describe("deep nesting", () => {
  test("500,000 levels give the depth report, and the next input is answered within a second",
    async (t) => {
      await page.goto(pageUrl);
      await timedInput(deepest);
      assert.deepEqual(await shown(), noStack);
      const elapsed = await timedInput("2*(3+4)");
      assert.deepEqual(await shown(), runNative("2*(3+4)"));
      assert.ok(elapsed < 1000, `the next input took ${elapsed} ms`);
      t.diagnostic(`the next input was answered in ${Math.round(elapsed)} ms`);
    });

  test("a new input replaces one still running", async () => {
    const slowPage = await context.newPage();
    await slowPage.addInitScript(slowWorkers);
    await slowPage.goto(pageUrl);
    await slowPage.fill("#expression", pastEngineStack);
    await slowPage.waitForFunction(() => window.workers.length === 1);
    await slowPage.fill("#expression", "3!");
    await slowPage.waitForFunction(() => document.getElementById("status").textContent !== "");
    assert.deepEqual(await slowPage.evaluate(() => [document.getElementById("output").textContent,
      document.getElementById("status").textContent, document.getElementById("error").textContent, window.workers]),
      [runNative("3!").stdout, "0", "", ["ended", "running"]]);
    await slowPage.close();
  });
});

describe("for people", () => {
  test("a phone's screen holds the box, the result and the help, light and dark", async () => {
    const word = "2*(3+4)";
    const colours = {};
    for (const scheme of ["light", "dark"]) {
      await page.emulateMedia({ colorScheme: scheme });
      await page.goto(`${pageUrl}#${encodeURIComponent(word)}`);
      await settled();
      const boxes = await page.evaluate(() => ["expression", "output", "status", "help"].map((id) => {
        const r = document.getElementById(id).getBoundingClientRect();
        return { id, left: r.left, right: r.right, top: r.top, bottom: r.bottom };
      }));
      for (const b of boxes) {
        assert.ok(b.left >= 0 && b.right <= 390 && b.top >= 0 && b.bottom <= 844,
          `#${b.id} lies within the screen: ${JSON.stringify(b)}`);
      }
      assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= 390),
        "nothing is wider than the screen");
      colours[scheme] = await page.evaluate(() => [getComputedStyle(document.body).color,
        getComputedStyle(document.body).backgroundColor]);
      await page.screenshot({ path: path.join(screenshots, `argcalc-page-390x844-${scheme}.png`) });
    }
    const brightness = (css) => css.match(/\d+/g).slice(0, 3).reduce((sum, v) => sum + Number(v), 0);
    assert.ok(brightness(colours.light[0]) < brightness(colours.light[1]), "dark text on light");
    assert.ok(brightness(colours.dark[0]) > brightness(colours.dark[1]), "light text on dark");
    await page.emulateMedia({ colorScheme: "light" });
  });

  test("a report wider than the screen shows its caret", async () => {
    for (const word of ["2*-3" + "+1".repeat(40), "1+1".repeat(40) + ")"]) {
      await page.goto("about:blank");
      await page.goto(`${pageUrl}#${encodeURIComponent(word)}`);
      assert.equal((await settled()).status, 1);
      const [caret, block] = await page.evaluate(() => {
        const output = document.getElementById("output");
        const text = output.textContent;
        const range = document.createRange();
        const at = text.indexOf("^", text.indexOf("\n"));
        range.setStart(output.firstChild, at);
        range.setEnd(output.firstChild, at + 1);
        return [range.getBoundingClientRect().toJSON(), output.getBoundingClientRect().toJSON()];
      });
      assert.ok(caret.left >= block.left && caret.right <= block.right,
        `the caret of ${word} at ${caret.left} lies within ${block.left} to ${block.right}`);
    }
  });

  test("the box is labelled and the result announced", async () => {
    await page.goto(pageUrl);
    assert.equal(await page.getByLabel("Expression").getAttribute("id"), "expression");
    assert.equal(await page.locator("[aria-live] #output").count(), 1);
    assert.equal(await page.locator("[aria-live] #status").count(), 1);
  });

  test("the manual opens from the help line", async () => {
    await page.goto(pageUrl);
    const [manual] = await Promise.all([context.waitForEvent("page"), page.click("#manual")]);
    await manual.waitForLoadState();
    assert.match(await manual.textContent("body"), /argcalc/);
    assert.match(await manual.title(), /ARGCALC\(1\)/);
    await manual.close();
  });
});

test("the page threw nothing", () => {
  assert.deepEqual(pageErrors, []);
});

test("nothing but the page itself is loaded", () => {
  assert.ok(requests.length > 0);
  const foreign = requests.filter((url) => !url.startsWith(pageUrl) && !url.startsWith("blob:") &&
    url !== "about:blank");
  assert.deepEqual(foreign, []);
});
