// Headless Chromium from Debian on the site, for the browser tests and the budgets.
import puppeteer from "puppeteer-core";
import { serve } from "./serve.mjs";

export const chromium = process.env.CHROMIUM || "/usr/bin/chromium";

// The site served and a browser started; close() ends both.
export async function openSite(site) {
  const server = await serve(site);
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    // Software WebGL2 on a machine without a GPU; no sandbox as CI runs as root.
    args: ["--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist",
           "--autoplay-policy=user-gesture-required"],
  });
  const base = `http://127.0.0.1:${server.address().port}/`;
  return {
    base, browser,
    async close() { await browser.close(); server.close(); },
  };
}

// A page that collects its console: `lines` every message, `errors` the errors and page faults.
// Each page has a browser context of its own, so its stored data starts empty: every page is a
// first start of the game (a later start asks for a rating, whose popup takes the presses).
export async function newPage(site, { viewport = { width: 1280, height: 720 }, touch = false } = {}) {
  const context = await site.browser.createBrowserContext();
  const page = await context.newPage();
  page.once("close", () => context.close().catch(() => {}));
  await page.setViewport({ ...viewport, hasTouch: touch, isMobile: touch });
  const lines = [], errors = [];
  page.on("console", (m) => {
    lines.push(m.text());
    if (m.type() === "error") errors.push(m.text());
  });
  page.on("pageerror", (e) => errors.push(String(e)));
  return { page, lines, errors };
}

// Waits until a console line from lines[from] on matches `pattern` (a RegExp) and returns it.
export async function waitForLine(page, lines, pattern, timeout = 60000, from = 0) {
  await page.waitForFunction(() => true);  // the page exists
  const start = Date.now();
  for (;;) {
    const hit = lines.slice(from).find((l) => pattern.test(l));
    if (hit) return hit;
    if (Date.now() - start > timeout) throw new Error(`no console line ${pattern} in ${timeout} ms; last: ${lines.slice(-5).join(" | ")}`);
    await new Promise((r) => setTimeout(r, 50));
  }
}
