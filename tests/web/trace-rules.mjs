// The rules a whole match's trace keeps, on any target: the match ends within its clock and start,
// the result line carries the outcome and its pay, the result screen comes just before it, and
// both sides score (the autopilot for its role, AI runners deliver, AI hunters catch). The same
// rules as the native whole-match test; the browser tests run them on the page's trace and on the
// native program's trace of the same match.
import { readFileSync } from "node:fs";

const kStartSequence = 1.5 + 1;  // spawn behind the fade, then the first tick
const kFrameSlack = 0.1;

// The longest a match of `arena` may take, in game seconds, from the arena's file.
export function matchLimit(assets, arena) {
  const data = JSON.parse(readFileSync(`${assets}/arenas/Environment_${arena}.json`, "utf8"));
  return data.cameraPath.at(-1).time + kStartSequence + data.matchLength + kFrameSlack;
}

// Every broken rule, as text; none for a sound match. `summary` is the run's summary line.
export function brokenRules(traceText, summary, { role, limit }) {
  const faults = [];
  const events = traceText.split("\n").filter(Boolean).map((l) => JSON.parse(l)).filter((e) => e.ev !== "ad");
  const seconds = Number(/game_seconds=([\d.]+)/.exec(summary)?.[1]);
  if (!(seconds <= limit)) faults.push(`the match took ${seconds} s, over its ${limit} s`);
  const at = events.findIndex((e) => e.ev === "result");
  if (at < 0) return [...faults, "no result line"];
  const result = events[at];
  const won = result.outcome === "win";
  if (!summary.includes(`outcome=${result.outcome}`)) faults.push(`summary and result differ: ${summary}`);
  if (result.coins !== (won ? 300 : 0)) faults.push(`a ${result.outcome} paid ${result.coins} coins`);
  if ((result.text === "") !== won) faults.push(`result text "${result.text}" for a ${result.outcome}`);
  const screen = events[at - 1] || {};
  const expected = `Player_${role === "runner" ? "Runner" : "Hunter"}_${won ? "Win" : "Lose"}`;
  if (screen.ev !== "screen" || screen.name !== expected) faults.push(`before the result: ${JSON.stringify(screen)}, not ${expected}`);
  const count = (ev, field, who) => events.filter((e) => e.ev === ev && String(e[field]).startsWith(who)).length;
  if ((role === "runner" ? count("deliver", "who", "player") : count("caught", "by", "player")) === 0)
    faults.push("the autopilot never scored");
  if (count("deliver", "who", "runner") === 0) faults.push("no AI runner delivered");
  if (count("caught", "by", "hunter") === 0) faults.push("no AI hunter caught");
  return faults;
}
