// The browser build's budgets, in headless Chromium (software WebGL) on the served site:
//   bytes over the wire, gzipped, for the whole site        at most 6 MB
//   first frame after navigation (median of 5 loads)         at most 2 s
//   a headless match in the page, game s per wall s (worst)  at least 200
// Prints one line per figure and exits 1 when one is over its budget.
//   node bench/web.mjs SITE_DIR      (bench/web.sh installs what it needs and runs it)
import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { newPage, openSite, waitForLine } from "../tests/web/page.mjs";

const siteDir = process.argv[2];
const budgets = [];
const report = (name, value, unit, ok, limit) => {
  budgets.push(ok);
  console.log(`${ok ? "ok  " : "OVER"} ${name}: ${value} ${unit} (budget ${limit})`);
};

let wire = 0;
for (const file of readdirSync(siteDir)) wire += gzipSync(readFileSync(join(siteDir, file)), { level: 9 }).length;
report("site over the wire, gzipped", (wire / 1e6).toFixed(2), "MB", wire <= 6e6, "6 MB");

const site = await openSite(siteDir);
try {
  const firsts = [];
  for (let i = 0; i < 5; ++i) {
    const { page } = await newPage(site);
    await page.goto(site.base);
    await page.waitForFunction(() => Module.firstFrameMs !== undefined, { timeout: 30000 });
    firsts.push(await page.evaluate(() => Module.firstFrameMs));
    await page.close();
  }
  firsts.sort((a, b) => a - b);
  const median = firsts[2];
  report("first frame after navigation, median of 5", median.toFixed(0), `ms (${firsts.map((f) => f.toFixed(0)).join(", ")})`,
         median <= 2000, "2000 ms");

  const rates = [];
  for (const [role, arena] of [["runner", 0], ["hunter", 1], ["runner", 2]]) {
    const { page, lines } = await newPage(site);
    const args = `--headless --match --role ${role} --arena ${arena} --seed 12 --autoplay`;
    await page.goto(site.base + "?args=" + encodeURIComponent(args));
    const line = await waitForLine(page, lines, /^role=/, 120000);
    const game = Number(/game_seconds=([\d.]+)/.exec(line)[1]), wall = Number(/wall_ms=([\d.]+)/.exec(line)[1]);
    rates.push(game / (wall / 1000));
    await page.close();
  }
  const worst = Math.min(...rates);
  report("headless match in the page, worst of 3", worst.toFixed(0), `game s per wall s (${rates.map((r) => r.toFixed(0)).join(", ")})`,
         worst >= 200, "200");
} finally {
  await site.close();
}
process.exit(budgets.every(Boolean) ? 0 : 1);
