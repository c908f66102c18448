#pragma once
// `quillfen --headless --flow --seed S [--trace FILE]`: the whole loop a player goes through,
// driven through the UI's own pointer path (each step presses a button where it is drawn on the
// screen, through the event system), on the manual clock at kHeadlessFrameStep per frame:
//   start-up splash -> main menu: settings open, "Mid" quality, close -> Play
//   -> role (Runner for an even seed, Hunter for an odd one) -> shop: +200 coins, the skin
//   item 1 bought and equipped (unless the store has it already) -> Next -> arena 0 -> the match, played by the
//   autopilot
//   -> the result panel's main-menu button -> the main menu again.
// It ends with the store checked against what those steps must leave (FlowExpectations), and
// fails when the store could not keep a change (a full disk, a read-only folder).
// Summary line: flow=<ok|failed> role=<runner|hunter> outcome=<win|lose|none> coins=<n>
//   game_seconds=<s> wall_ms=<ms> seed=<seed>   (failed: a second line says which step).
// With --rounds N it goes round N times in one engine (later rounds start at the main menu and
// find the store as the earlier left it), one line a round, each ending " round=<i> peak_rss_kb=<the process's peak so
// far>", and stops at the first round that fails: the soak's long run watches memory this way.
#include <cstdint>
#include <iosfwd>
#include <string>

#include "app/AppOptions.h"
#include "app/HeadlessMatch.h"

class Engine;

// Game seconds any one screen step may take before the flow gives up on it.
inline constexpr double kFlowStepSeconds = 30;
// The shop step: the skin the flow buys with the reward coins.
inline constexpr int kFlowSkin = 1;

struct FlowSummary {
  int role = 0;
  MatchSummary match;
  int coins = 0;
  double gameSeconds = 0;
  double wallMs = 0;
  std::string failure;  // empty when every step and the store check passed

  bool ok() const { return failure.empty(); }
};

// Where a round begins: the start-up scene, as a fresh start does, or the main menu, where a
// player who has played already comes back to (the start-up's long-lived objects are made once).
enum class FlowStart { Startup, MainMenu };

// In the current engine, whose scenes are registered and whose store is set (fresh or not).
FlowSummary RunFlow(Engine& engine, std::uint32_t seed, FlowStart from = FlowStart::Startup);

std::string FlowSummaryLine(const FlowSummary& summary, std::uint32_t seed);

// The command: a throw-away store unless --data-dir is given. Exit code 0 when the flow passed,
// 1 otherwise (or when the trace cannot be written).
int RunHeadlessFlow(const AppOptions& options, std::ostream& out, std::ostream& err);
