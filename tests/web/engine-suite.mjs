// The page in one browser engine, opened as its users open it: from a link,
// typed into, from a strict server that lets no worker start, deep past the
// engine's stack, and on a phone's screen in both colour schemes. Every
// result must be the native program's standard output, standard error line
// and status. Each engine's file, <engine>.test.mjs, runs this.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync, readFileSync } from "node:fs";
import { createServer } from "node:http";
import { createRequire } from "node:module";
import path from "node:path";
import { openEngine, viewport } from "./engines.mjs";
import { label, nested, noStackReport, pagePath, pageUrl, runNative, screenshots } from "./native.mjs";
import { slowWorkers } from "./slow-workers.mjs";

// Results of every kind: values, both reports, a character beyond ASCII,
// infinities and NaN, and the functions at the edges of their domains.
const linkCases = ["2*(3+4)", "(1+2", "foo(2)", "sin pi", "2^64/3", "1/0", "0/0", "170!",
  "1e-20", "2*-3", "é", "acosh(-8192)", "acosh(-1e5)", "acosh(0.5)", "asin(2)", "atanh(2)",
  "ln(0-1)", "100%7", "1 000 000 / 3", "2^3^2!!", "'; #x=1?&", "sqrt(2)^2 - e^ln 2"];

// Deeper than any engine's stack lets the page evaluate (Chromium about
// 3,300 levels, Firefox 7,200, WebKit 35,500), and shallower than
// the module's own check on its stack: the engine's own failure must be
// argcalc's report.
const pastEveryStack = nested(120000);

const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

// What the page shows, read as the program's three outputs, once it shows it.
const settled = () => new Promise((resolve, reject) => {
  const begun = Date.now();
  const check = () => {
    const status = document.getElementById("status").textContent;
    if (status === "" && Date.now() - begun < 60000) return void setTimeout(check, 10);
    if (status === "") return void reject(new Error("no result within 60 s"));
    const error = document.getElementById("error");
    resolve({
      stdout: document.getElementById("output").textContent,
      stderr: error.hidden ? "" : error.textContent + "\n",
      status: Number(status),
    });
  };
  check();
});

// The page as a strict server sends it, two browsers where even less runs,
// and one whose workers are slow.
function servePage() {
  const page = readFileSync(pagePath);
  const policies = {
    "/argcalc.html": "worker-src 'none'",
    "/no-webassembly.html": "worker-src 'none'; script-src 'unsafe-inline'",
  };
  const asked = [];
  const server = createServer((request, response) => {
    const where = new URL(request.url, "http://127.0.0.1").pathname;
    asked.push(where);
    const before = {
      "/no-worker-object.html": "delete window.Worker;",
      "/slow-workers.html": `(${slowWorkers})();`,
    };
    if (where in before) {
      response.writeHead(200, { "content-type": "text/html; charset=utf-8" });
      response.end(page.toString("utf8").replace("<head>", `<head>\n<script>${before[where]}</script>`));
    } else if (where in policies) {
      response.writeHead(200, { "content-type": "text/html; charset=utf-8",
        "content-security-policy": policies[where] });
      response.end(page);
    } else {
      response.writeHead(404);
      response.end();
    }
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () =>
    resolve({ server, asked, base: `http://127.0.0.1:${server.address().port}` })));
}

export function testEngine(name) {
  describe(`the page in ${name}`, () => {
    let tab;
    let served;
    let noStack;
    const expected = new Map();
    const native = (word) => {
      if (!expected.has(word)) expected.set(word, runNative(word));
      return expected.get(word);
    };

    before(async () => {
      mkdirSync(screenshots, { recursive: true });
      noStack = noStackReport();
      served = await servePage();
      tab = await openEngine(name);
    });

    after(async () => {
      await tab?.close();
      served?.server.close();
    });

    // Types the word into the box with the engine's own keys, then Enter,
    // and gives what the page shows for all of it. Each key is an input of
    // its own, so the result is waited for once the box holds the whole word
    // and the Enter key has been pressed over it.
    async function typed(word) {
      await tab.type(word);
      await tab.run((word) => new Promise((resolve) => {
        const check = () => {
          if (document.getElementById("expression").value !== word) return void setTimeout(check, 5);
          document.getElementById("status").textContent = "";
          resolve();
        };
        check();
      }), word);
      await tab.enter();
      return tab.run(settled);
    }

    async function opened(url) {
      await tab.goto("about:blank");
      await tab.goto(url);
      return tab.run(settled);
    }

    test("opened from a link, it shows what the program prints", async (t) => {
      t.diagnostic(tab.version);
      for (const word of linkCases) {
        assert.deepEqual(await opened(`${pageUrl}#${encodeURIComponent(word)}`), native(word), label(word));
      }
    });

    test("typed into the box, it shows what the program prints", async () => {
      for (const word of ["2*(3+4)", "(1+2", "2 * (3 + é)", "100%7"]) {
        await tab.goto("about:blank");
        await tab.goto(pageUrl);
        // A browser gives the focus at its next rendering of the page, which
        // may be after the load.
        const focused = await tab.run(() => new Promise((resolve) => {
          const begun = Date.now();
          const check = () => {
            const id = document.activeElement?.id;
            if (id === "expression" || Date.now() - begun > 5000) resolve(id);
            else setTimeout(check, 10);
          };
          check();
        }));
        assert.equal(focused, "expression", "the box has the focus when the page opens");
        assert.deepEqual(await typed(word), native(word), label(word));
        assert.equal(await tab.run(() => decodeURIComponent(location.hash.slice(1))), word,
          `the address follows ${label(word)}`);
      }
    });

    test("20,000 levels of brackets show the value or argcalc's report", async () => {
      const word = nested(20000);
      const shown = await opened(`${pageUrl}#${word}`);
      assert.deepEqual(shown, shown.status === 0 ? native(word) : noStack);
    });

    test("past the engine's stack, argcalc's report", async () => {
      assert.deepEqual(await opened(`${pageUrl}#${pastEveryStack}`), noStack);
    });

    test("a new input replaces one still running", async () => {
      await tab.goto(`${served.base}/slow-workers.html`);
      await tab.run((word) => {
        const box = document.getElementById("expression");
        box.value = word;
        box.dispatchEvent(new Event("input", { bubbles: true }));
      }, pastEveryStack);
      await tab.run(() => new Promise((resolve) => {
        const check = () => (window.workers.length === 1 ? resolve() : setTimeout(check, 10));
        check();
      }));
      // What is typed replaces the long input, as all of it is selected.
      await tab.run(() => document.getElementById("expression").select());
      assert.deepEqual(await typed("3!"), native("3!"));
      // Each key is an input: the one running over the long input was ended,
      // as was any over the first key, and the last is left running.
      const workers = await tab.run(() => window.workers);
      assert.equal(workers[0], "ended", `the long input's worker: ${workers}`);
      assert.equal(workers.at(-1), "running", `the last input's worker: ${workers}`);
      assert.ok(workers.length >= 2);
    });

    describe("where no worker may start", () => {
      test("served with worker-src 'none', it evaluates on its own thread", async () => {
        for (const word of ["2*(3+4)", "(1+2", "acosh(0.5)"]) {
          assert.deepEqual(await opened(`${served.base}/argcalc.html#${encodeURIComponent(word)}`), native(word),
            label(word));
        }
        // On its own thread too, the engine's stack running out is the report.
        assert.deepEqual(await opened(`${served.base}/argcalc.html#${pastEveryStack}`), noStack);
        const word = nested(20000);
        const shown = await opened(`${served.base}/argcalc.html#${word}`);
        assert.deepEqual(shown, shown.status === 0 ? native(word) : noStack);
      });

      test("a browser with no Worker evaluates on its own thread", async () => {
        assert.deepEqual(await opened(`${served.base}/no-worker-object.html#2*(3%2B4)`), native("2*(3+4)"));
      });

      test("where even that cannot run, it says why", async () => {
        const shown = await opened(`${served.base}/no-webassembly.html#2*(3%2B4)`);
        assert.equal(shown.stdout, "");
        assert.equal(shown.status, 1);
        assert.match(shown.stderr, /^argcalc could not run here: \S.*\n$/);
        assert.doesNotMatch(shown.stderr, /undefined|not enough memory/);
      });

      test("the page asked the server for nothing but itself", () => {
        assert.ok(served.asked.length > 0);
        assert.deepEqual(served.asked.filter((where) => !where.endsWith(".html")), []);
      });
    });

    test("a phone's screen holds the box, the result and the help, light and dark; axe-core finds no fault",
      async () => {
      const colours = {};
      for (const scheme of ["light", "dark"]) {
        const shot = scheme === "light" ? tab : await openEngine(name, { dark: true });
        try {
          await shot.goto("about:blank");
          await shot.goto(`${pageUrl}#${encodeURIComponent("2^64/3")}`);
          await shot.run(settled);
          const fit = await shot.run(() => new Promise((resolve) => requestAnimationFrame(() =>
            requestAnimationFrame(() => resolve({
              width: innerWidth,
              height: innerHeight,
              scrollWidth: document.documentElement.scrollWidth,
              boxes: ["expression", "output", "status", "help", "manual"].map((id) => {
                const r = document.getElementById(id).getBoundingClientRect();
                return { id, left: r.left, right: r.right, top: r.top, bottom: r.bottom };
              }),
              colours: [getComputedStyle(document.body).color, getComputedStyle(document.body).backgroundColor],
            })))));
          assert.deepEqual([fit.width, fit.height], [viewport.width, viewport.height], "the screen's size");
          for (const b of fit.boxes) {
            assert.ok(b.left >= 0 && b.right <= fit.width && b.top >= 0 && b.bottom <= fit.height,
              `#${b.id} lies within the screen: ${JSON.stringify(b)}`);
          }
          assert.ok(fit.scrollWidth <= fit.width, `nothing is wider than the screen: ${fit.scrollWidth}`);
          colours[scheme] = fit.colours;
          await shot.screenshot(path.join(screenshots, `argcalc-page-390x844-${name}-${scheme}.png`));
          for (const word of ["2^64/3", "(1+2"]) {
            await shot.goto("about:blank");
            await shot.goto(`${pageUrl}#${encodeURIComponent(word)}`);
            await shot.run(settled);
            const violations = await shot.run(async (source) => {
              (0, eval)(source);
              const { violations } = await axe.run(document);
              return violations.map((v) => `${v.id}: ${v.nodes.map((node) => node.html).join(", ")}`);
            }, axeSource);
            assert.deepEqual(violations, [], `axe-core on ${word}, ${scheme}`);
          }
        } finally {
          if (shot !== tab) await shot.close();
        }
      }
      const brightness = (css) => css.match(/\d+/g).slice(0, 3).reduce((sum, v) => sum + Number(v), 0);
      assert.ok(brightness(colours.light[0]) < brightness(colours.light[1]), "dark text on light");
      assert.ok(brightness(colours.dark[0]) > brightness(colours.dark[1]), "light text on dark");
    });

    test("the page threw nothing", (t) => {
      if (tab.thrown === null) return void t.skip(`${tab.version}'s driver does not tell`);
      // Firefox tells of what the strict server's policy refused as of an
      // error: that is the policy at work, and the page goes on without.
      const refused = /^Error: Content-Security-Policy: .* blocked (a worker script|WebAssembly) /;
      assert.deepEqual(tab.thrown.filter((error) => !refused.test(error)), []);
    });
  });
}
