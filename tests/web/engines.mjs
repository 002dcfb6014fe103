// The three browser engines the page is tested in, each opened the way its
// own tools drive it, behind one small interface:
//
//   const tab = await openEngine("firefox", { dark: false });
//   await tab.goto(url);                      // a fresh load, waited for
//   await tab.run((arg) => ..., arg);         // a function run in the page
//   await tab.type("2*(3+4)");                // keys typed
//   await tab.enter();                        // the Enter key
//   await tab.screenshot(file);               // the 390 x 844 viewport
//   tab.thrown                                // what the page threw; null where the driver does not tell
//   await tab.close();
//
// Chromium through Playwright; Firefox through WebDriver BiDi with
// Puppeteer; WebKit, Safari's engine, as WebKitGTK's MiniBrowser through
// WebKitWebDriver under an Xvfb screen of its own. Each finds its browser
// on PATH or in a setting: ARGCALC_CHROMIUM, ARGCALC_FIREFOX,
// ARGCALC_MINIBROWSER.
import { spawn } from "node:child_process";
import { accessSync, constants, readdirSync, writeFileSync } from "node:fs";
import { createServer } from "node:net";
import path from "node:path";

export const engineNames = ["chromium", "firefox", "webkit"];
export const viewport = { width: 390, height: 844 };

export function onPath(program) {
  for (const folder of (process.env.PATH || "").split(path.delimiter)) {
    const candidate = path.join(folder || ".", program);
    try {
      accessSync(candidate, constants.X_OK);
      return candidate;
    } catch {}
  }
  throw new Error(`no ${program} on PATH`);
}

export async function openEngine(name, { dark = false } = {}) {
  if (name === "chromium") return openChromium(dark);
  if (name === "firefox") return openFirefox(dark);
  if (name === "webkit") return openWebKit(dark);
  throw new Error(`no engine ${name}: one of ${engineNames.join(", ")}`);
}

async function openChromium(dark) {
  const { chromium } = await import("playwright-core");
  const browser = await chromium.launch({
    executablePath: process.env.ARGCALC_CHROMIUM || onPath("chromium"),
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
      "--disable-component-update", "--disable-sync"],
  });
  const context = await browser.newContext({ viewport, colorScheme: dark ? "dark" : "light" });
  return tabOf("chromium", `Chromium ${browser.version()}`, browser, await context.newPage());
}

// Playwright's page and Puppeteer's are driven alike.
function tabOf(name, version, browser, page) {
  const thrown = [];
  page.on("pageerror", (error) => thrown.push(String(error)));
  return {
    name,
    version,
    thrown,
    goto: async (url) => void (await page.goto(url)),
    run: (task, arg) => page.evaluate(task, arg),
    type: (text) => page.keyboard.type(text),
    enter: () => page.keyboard.press("Enter"),
    screenshot: (file) => page.screenshot({ path: file }),
    close: () => browser.close(),
  };
}

async function openFirefox(dark) {
  const { default: puppeteer } = await import("puppeteer-core");
  const browser = await puppeteer.launch({
    browser: "firefox",
    protocol: "webDriverBiDi",
    executablePath: process.env.ARGCALC_FIREFOX || onPath("firefox-esr"),
    headless: true,
    // 0 is dark, 1 light: the scheme the page is shown in, whatever the system's.
    extraPrefsFirefox: { "layout.css.prefers-color-scheme.content-override": dark ? 0 : 1 },
  });
  const page = await browser.newPage();
  await page.setViewport(viewport);
  return tabOf("firefox", `Firefox ${(await browser.version()).replace(/^firefox\//, "")}`, browser, page);
}

function miniBrowser() {
  if (process.env.ARGCALC_MINIBROWSER) return process.env.ARGCALC_MINIBROWSER;
  for (const triplet of readdirSync("/usr/lib")) {
    for (const api of ["webkit2gtk-4.1", "webkit2gtk-4.0", "webkitgtk-6.0"]) {
      const candidate = path.join("/usr/lib", triplet, api, "MiniBrowser");
      try {
        accessSync(candidate, constants.X_OK);
        return candidate;
      } catch {}
    }
  }
  throw new Error("no MiniBrowser (package webkit2gtk-driver) found: name it in ARGCALC_MINIBROWSER");
}

function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.on("error", reject);
    server.listen(0, "127.0.0.1", () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// An X server of the phone's size, whose display number it prints once ready.
function startXvfb() {
  return new Promise((resolve, reject) => {
    const xvfb = spawn(onPath("Xvfb"), ["-displayfd", "1", "-nolisten", "tcp",
      "-screen", "0", `${viewport.width}x${viewport.height}x24`], { stdio: ["ignore", "pipe", "ignore"] });
    let out = "";
    xvfb.on("error", reject);
    xvfb.on("exit", (code) => reject(new Error(`Xvfb ended with ${code} before it was ready`)));
    xvfb.stdout.on("data", (chunk) => {
      out += chunk;
      if (out.includes("\n")) resolve({ process: xvfb, display: `:${out.trim()}` });
    });
  });
}

async function openWebKit(dark) {
  const children = [];
  const end = () => children.reverse().forEach((child) => child.kill());
  try {
    const xvfb = await startXvfb();
    children.push(xvfb.process);
    const env = { ...process.env, DISPLAY: xvfb.display };
    // A window manager lets MiniBrowser fill the screen: without one its
    // window is no narrower than its toolbar, 447 pixels.
    children.push(spawn(onPath("matchbox-window-manager"), ["-use_titlebar", "no"], { env, stdio: "ignore" }));
    const port = await freePort();
    const driver = spawn(onPath("WebKitWebDriver"), [`--port=${port}`], { env, stdio: "ignore" });
    children.push(driver);
    const base = `http://127.0.0.1:${port}`;
    const call = async (method, where, body) => {
      const response = await fetch(base + where, {
        method,
        headers: { "content-type": "application/json" },
        body: body === undefined ? undefined : JSON.stringify(body),
      });
      const { value } = await response.json();
      if (value?.error) throw new Error(`WebDriver ${where}: ${value.error}: ${value.message}`);
      return value;
    };
    let session;
    for (let tries = 0; ; tries++) {
      try {
        session = await call("POST", "/session", { capabilities: { alwaysMatch: {
          browserName: "MiniBrowser",
          "webkitgtk:browserOptions": { binary: miniBrowser(),
            args: ["--automation", "--full-screen", ...(dark ? ["--dark-mode"] : [])] },
          timeouts: { script: 120000 },
        } } });
        break;
      } catch (error) {
        // The driver takes a moment to listen.
        if (tries === 50 || !/fetch failed|ECONNREFUSED/.test(String(error.cause ?? error))) throw error;
        await new Promise((resolve) => setTimeout(resolve, 100));
      }
    }
    const at = `/session/${session.sessionId}`;
    return {
      name: "webkit",
      thrown: null, // WebDriver does not tell
      version: `WebKitGTK ${session.capabilities.browserVersion}`,
      goto: async (url) => void (await call("POST", `${at}/url`, { url })),
      run: async (task, arg) => {
        const answer = await call("POST", `${at}/execute/async`, {
          script: `const done = arguments[1];
            Promise.resolve().then(() => (${task})(arguments[0]))
              .then((value) => done({ value }), (error) => done({ error: String(error) }));`,
          args: [arg === undefined ? null : arg],
        });
        if ("error" in answer) throw new Error(answer.error);
        return answer.value;
      },
      type: async (text) => {
        const active = Object.values(await call("GET", `${at}/element/active`))[0];
        await call("POST", `${at}/element/${active}/value`, { text });
      },
      enter: () => call("POST", `${at}/actions`, { actions: [{ type: "key", id: "keyboard",
        actions: [{ type: "keyDown", value: "\uE007" }, { type: "keyUp", value: "\uE007" }] }] }),
      screenshot: async (file) => writeFileSync(file, Buffer.from(await call("GET", `${at}/screenshot`), "base64")),
      close: async () => {
        await call("DELETE", at).catch(() => {});
        end();
      },
    };
  } catch (error) {
    end();
    throw error;
  }
}
