// The browser build in headless Chromium: the page, touch, the in-page headless runs, the store
// across a reload and a drawn match. Run by tests/web/run.sh (SITE: the site folder; NATIVE: the
// desktop program, whose trace of the same match must keep the same rules).
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { newPage, openSite, waitForLine } from "./page.mjs";
import { brokenRules, matchLimit } from "./trace-rules.mjs";

const site = process.env.SITE;
const native = process.env.NATIVE;
const assets = new URL("../../assets", import.meta.url).pathname;
const args = (text) => "?args=" + encodeURIComponent(text);
let browser;

// Resolves after `n` of the page's animation frames (each runs one game frame).
const frames = (page, n) =>
  page.evaluate((count) => new Promise((done) => {
    const next = (left) => (left ? requestAnimationFrame(() => next(left - 1)) : done());
    next(count);
  }), n);

// The canvas's pixels and the window's size in device pixels.
const canvasAndWindow = (page) =>
  page.$eval("canvas", (c) => [c.width, c.height, innerWidth * devicePixelRatio, innerHeight * devicePixelRatio]);

before(async () => { browser = await openSite(site); });
after(async () => { await browser.close(); });

test("the page reaches the main menu with no error in the console, its canvas filling the window", async () => {
  const { page, lines, errors } = await newPage(browser);
  await page.goto(browser.base);
  await waitForLine(page, lines, /^quillfen: scene MainMenu$/);
  assert.equal(await page.$eval("#loading", (e) => e.hidden), true, "the loading bar is gone");
  assert.equal(await page.$eval("#error", (e) => e.hidden), true, "no error panel");
  assert.deepEqual(await canvasAndWindow(page), [1280, 720, 1280, 720]);
  // A larger window: the canvas follows it.
  await page.setViewport({ width: 1000, height: 600 });
  await page.waitForFunction(() => Module.canvas.width === 1000);
  assert.deepEqual(await canvasAndWindow(page), [1000, 600, 1000, 600]);
  assert.deepEqual(errors, []);
  await page.close();
});

test("a touch on Play on a phone in landscape, at its pixel ratio, reaches the role screen", async () => {
  const { page, lines, errors } = await newPage(browser, { viewport: { width: 844, height: 390, deviceScaleFactor: 3 }, touch: true });
  await page.goto(browser.base);
  await waitForLine(page, lines, /^quillfen: scene MainMenu$/);
  assert.deepEqual(await canvasAndWindow(page), [2532, 1170, 2532, 1170], "the canvas has the phone's pixels");
  // Play sits in the middle of the menu, a little below the centre.
  await page.touchscreen.tap(844 / 2, 390 * 0.54);
  await waitForLine(page, lines, /^quillfen: scene CharacterSelection$/);
  assert.deepEqual(errors, []);
  await page.close();
});

test("a run that cannot start says why on the page", async () => {
  const cases = [
    { name: "a bad command line", query: args("--no-such-option"), says: /no-such-option/ },
    { name: "no WebGL2", query: "", says: /no WebGL2 context/, before: () => {
      const getContext = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
        return kind === "webgl2" ? null : getContext.call(this, kind, ...rest);
      };
    } },
  ];
  for (const c of cases) {
    const { page } = await newPage(browser);
    if (c.before) await page.evaluateOnNewDocument(c.before);
    await page.goto(browser.base + c.query);
    await page.waitForSelector("#error:not([hidden])");
    assert.match(await page.$eval("#error", (e) => e.textContent), c.says, c.name);
    await page.close();
  }
});

test("the headless flow runs inside the page on the manual clock and ends flow=ok", async () => {
  const { page, lines } = await newPage(browser);
  await page.goto(browser.base + args("--headless --flow --seed 1"));
  assert.match(await waitForLine(page, lines, /^flow=/, 120000), /^flow=ok /);
  await page.close();
});

test("a match trace from the page keeps the rules the native one keeps", async () => {
  const match = "--headless --match --role runner --arena 0 --seed 12 --autoplay";
  const limit = matchLimit(assets, 0);
  const { page, lines } = await newPage(browser);
  await page.goto(browser.base + args(`${match} --trace /tmp/trace.jsonl --keep-log`));
  const summary = await waitForLine(page, lines, /^role=runner arena=0 /, 120000);
  const trace = await page.evaluate(() => FS.readFile("/tmp/trace.jsonl", { encoding: "utf8" }));
  assert.deepEqual(brokenRules(trace, summary, { role: "runner", limit }), []);
  // The page's 32-bit build reads the navmesh the desktop stored, rather than baking it again.
  assert.deepEqual(lines.filter((l) => /Stored navmesh/.test(l)), []);
  await page.close();
  if (native && existsSync(native)) {
    const file = join(mkdtempSync(join(tmpdir(), "quillfen-web-")), "trace.jsonl");
    const nativeSummary = execFileSync(native, [...match.split(" "), "--trace", file], { encoding: "utf8" });
    assert.deepEqual(brokenRules(readFileSync(file, "utf8"), nativeSummary, { role: "runner", limit }), []);
  }
});

test("coins earned survive a reload of the page", async () => {
  const { page, lines } = await newPage(browser);
  await page.goto(browser.base + args("--headless --flow --seed 1 --data-dir /data"));
  const flow = await waitForLine(page, lines, /^flow=/, 120000);
  const coins = /coins=(\d+)/.exec(flow)[1];
  assert.notEqual(coins, "0");
  await page.waitForFunction(() => Module.storeIdle());
  lines.length = 0;
  await page.goto(browser.base + args("--data-dir /data prefs get Coins"));
  assert.equal(await waitForLine(page, lines, /^\d+$/), coins);
  await page.close();
});

test("the first start picks the Mid quality, kept in the store", async () => {
  const { page, lines } = await newPage(browser);
  await page.goto(browser.base);
  await waitForLine(page, lines, /^quillfen: scene MainMenu$/);
  await page.waitForFunction(() => Module.storeIdle());
  const reloaded = lines.length;
  await page.goto(browser.base + args("prefs get Graphics_Setting"));
  assert.equal(await waitForLine(page, lines, /^\d+$/, 60000, reloaded), "1");
  await page.close();
});

test("a screenshot of a match is not blank", async () => {
  const { page, lines, errors } = await newPage(browser);
  await page.goto(browser.base + args("--scene Controller --role runner --arena 0 --seed 3"));
  await waitForLine(page, lines, /^quillfen: scene Controller$/);
  // Past the opening fade, into the lit arena.
  await page.waitForFunction(() => performance.now() - Module.firstFrameMs > 8000, { timeout: 60000 });
  const shot = await page.screenshot({ encoding: "base64" });
  const look = await page.evaluate(async (png) => {
    const img = new Image();
    img.src = "data:image/png;base64," + png;
    await img.decode();
    const c = new OffscreenCanvas(img.width, img.height);
    const g = c.getContext("2d");
    g.drawImage(img, 0, 0);
    const px = g.getImageData(0, 0, img.width, img.height).data;
    const counts = new Map();
    for (let i = 0; i < px.length; i += 4) {
      const key = (px[i] >> 3) << 10 | (px[i + 1] >> 3) << 5 | px[i + 2] >> 3;
      counts.set(key, (counts.get(key) || 0) + 1);
    }
    return { colours: counts.size, commonest: Math.max(...counts.values()) / (px.length / 4) };
  }, shot);
  assert.ok(look.colours > 200, `only ${look.colours} colours`);
  assert.ok(look.commonest < 0.9, `one colour covers ${(100 * look.commonest).toFixed(0)} % of the shot`);
  assert.deepEqual(errors, []);
  await page.close();
});

test("a mouse drag on the world locks the pointer for looking and its release gives it back", async () => {
  const { page, lines, errors } = await newPage(browser);
  await page.goto(browser.base + args("--scene Controller --role runner --arena 0 --seed 3"));
  await waitForLine(page, lines, /^quillfen: scene Controller$/);
  // Past the opening cut-scene and its fades, which take every press.
  await page.waitForFunction(() => Module.gameSeconds > 12, { timeout: 60000 });
  // The browser grants the lock a moment after the request.
  const locked = (on) => page.waitForFunction((want) => (document.pointerLockElement === Module.canvas) === want,
                                              { timeout: 5000 }, on);
  await page.mouse.move(900, 400);  // the arena, right of the centre: no HUD there
  await page.mouse.down();
  await locked(true);
  await page.mouse.move(950, 420);
  await page.mouse.up();
  await locked(false);
  assert.deepEqual(errors, []);
  await page.close();
});

test("a page in the background holds the game as a desktop window without the focus does", async () => {
  const { page, lines, errors } = await newPage(browser);
  await page.goto(browser.base + args("--scene Controller --role runner --arena 0 --seed 3"));
  await waitForLine(page, lines, /^quillfen: scene Controller$/);
  await page.waitForFunction(() => Module.gameSeconds > 1, { timeout: 60000 });
  await page.evaluate(() => window.dispatchEvent(new FocusEvent("blur")));
  const held = await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => r(Module.gameSeconds))));
  // A second of the page's time: the game's must not move.
  await page.evaluate(() => new Promise((r) => setTimeout(r, 1000)));
  assert.ok(await page.evaluate(() => Module.gameSeconds) - held < 0.1, "the game ran on without the focus");
  await page.evaluate(() => window.dispatchEvent(new FocusEvent("focus")));
  await page.waitForFunction((t) => Module.gameSeconds > t + 0.5, { timeout: 30000 }, held);
  assert.deepEqual(errors, []);
  await page.close();
});

test("a browser that keeps no site data plays on in memory and says the progress is not kept", async () => {
  const { page, lines, errors } = await newPage(browser);
  // As in private browsing with no storage: IndexedDB refuses to open.
  await page.evaluateOnNewDocument(() => {
    indexedDB.open = () => { throw new DOMException("storage is off", "InvalidStateError"); };
  });
  await page.goto(browser.base);
  await waitForLine(page, lines, /^quillfen: scene MainMenu$/);
  await waitForLine(page, lines, /^quillfen: the store is not kept in IndexedDB: /);
  await page.waitForFunction(() => Module.gameSeconds > 1);
  // The game goes on; the console hears the cause once, the player the notice on screen.
  assert.equal(lines.filter((l) => l.startsWith("quillfen: the store is not kept")).length, 1);
  assert.deepEqual(errors, []);
  await page.close();
});

// A page whose ad configuration names `link` for the ad document, written into the page's file
// system once the packed assets are there, before the game starts.
async function pageWithAdDocument(link) {
  const opened = await newPage(browser);
  await opened.page.evaluateOnNewDocument((address) => {
    let module;
    Object.defineProperty(window, "Module", {
      get: () => module,
      set(m) {
        const started = m.onRuntimeInitialized;
        m.onRuntimeInitialized = () => {
          const file = "/assets/config/ads.json";
          const config = JSON.parse(FS.readFile(file, { encoding: "utf8" }));
          config.JsonLink = address;
          FS.writeFile(file, JSON.stringify(config));
          started();
        };
        module = m;
      },
    });
  }, link);
  return opened;
}

test("the ad document comes through the browser's fetch with the size cap, and a refusal is named", async () => {
  const cases = [
    { name: "over the cap", link: "/big-ad-document.json", body: "x".repeat(2 * 1024 * 1024),
      expect: /ad document could not be fetched: the answer is larger than 1048576 bytes/ },
    { name: "unreachable", link: "http://127.0.0.1:9/ad-document.json",
      expect: /^quillfen: the browser refused or could not reach http:\/\/127\.0\.0\.1:9\/ad-document\.json/ },
  ];
  for (const c of cases) {
    const link = c.link.startsWith("/") ? new URL(c.link, browser.base).href : c.link;
    const { page, lines } = await pageWithAdDocument(link);
    if (c.body) {
      await page.setRequestInterception(true);
      page.on("request", (r) => (r.url() === link ? r.respond({ status: 200, contentType: "application/json", body: c.body })
                                                   : r.continue()));
    }
    await page.goto(browser.base + args("--keep-log"));
    await waitForLine(page, lines, c.expect, 30000);
    await page.close();
  }
});

test("the keyboard's Esc and a gamepad's B (the Gamepad API) take the way back on the role screen", async () => {
  const ways = [
    { name: "Esc", back: (page) => page.keyboard.press("Escape") },
    { name: "gamepad B", back: async (page) => {
      await page.evaluate(() => testPad.press(1, true));
      await frames(page, 3);
      await page.evaluate(() => testPad.press(1, false));
    } },
  ];
  for (const way of ways) {
    const { page, lines, errors } = await newPage(browser, { viewport: { width: 844, height: 390 }, touch: true });
    // A standard-mapping pad, as a browser gives one once a button is pressed.
    await page.evaluateOnNewDocument(() => {
      const buttons = Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 }));
      const pad = { id: "Test Pad", index: 0, connected: true, mapping: "standard", timestamp: 1, axes: [0, 0, 0, 0], buttons };
      navigator.getGamepads = () => [pad];
      window.testPad = {
        connect: () => window.dispatchEvent(Object.assign(new Event("gamepadconnected"), { gamepad: pad })),
        press(i, on) {
          buttons[i] = { pressed: on, touched: on, value: on ? 1 : 0 };
          pad.timestamp += 1;
        },
      };
    });
    await page.goto(browser.base);
    await waitForLine(page, lines, /^quillfen: scene MainMenu$/);
    await page.evaluate(() => testPad.connect());
    await page.touchscreen.tap(844 / 2, 390 * 0.54);
    await waitForLine(page, lines, /^quillfen: scene CharacterSelection$/);
    await frames(page, 10);
    const onRoleScreen = lines.length;
    assert.equal(lines.at(-1), "quillfen: scene CharacterSelection", way.name);
    // The role screen may open under a full-screen ad, which is the top of the way back: before
    // its close button shows (2 s) a press is swallowed, after it a press closes the ad. So the
    // way back is pressed as a player would, again until the screen goes back.
    for (let press = 0; press < 6 && !lines.slice(onRoleScreen).includes("quillfen: scene MainMenu"); ++press) {
      await way.back(page);
      await new Promise((r) => setTimeout(r, 1500));
    }
    await waitForLine(page, lines, /^quillfen: scene MainMenu$/, 30000, onRoleScreen);
    assert.deepEqual(errors, [], way.name);
    await page.close();
  }
});
