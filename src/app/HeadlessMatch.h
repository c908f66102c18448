#pragma once
// `quillfen --headless --match`: one whole match on the manual clock at kHeadlessFrameStep
// (1/60 s) per frame, as fast as the CPU allows, from loading "Controller" to the result panel.
// The match is the game's own: the arena's cut-scene, the start sequence, the clock, the AI; with
// autoplay the player's autopilot plays the player's monkey, without it the monkey stands still.
// The same seed gives the same match, event for event.
//
// Summary line (RunHeadlessMatch):
//   role=<runner|hunter> arena=<n> runner_score=<n> hunter_score=<n> outcome=<win|lose|none>
//   game_seconds=<s> wall_ms=<ms> seed=<seed>
// outcome none means the safety limit of game time passed without a result (exit code 1), or the
// arena was refused (its file does not load): then the run ends at once, the loader's message goes
// to stderr and the exit code is 2.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

#include "app/AppOptions.h"
#include "game/Role.h"

class Engine;

// Game seconds after which a match that shows no result is given up: far beyond the longest
// arena's clock plus its cut-scene and start sequence.
inline constexpr double kMatchSafetySeconds = 900;

struct MatchSettings {
  int role = 0;   // the "Character" value: 0 Runner, 1 Hunter
  int arena = 0;  // the "Env" value
  bool autoplay = false;
  bool tutorial = false;  // false: the role's tutorial is marked done first
  double gameSecondsLimit = kMatchSafetySeconds;
};

struct MatchSummary {
  Role role = Role::Runner;
  int arena = 0;
  int runnerScore = 0;
  int hunterScore = 0;
  std::string outcome = "none";  // "win", "lose", or "none" when no result came
  double gameSeconds = 0;        // from the load of "Controller" to the result
  double wallMs = 0;
  std::uint64_t frames = 0;
  std::string refusal;  // the loader's message when the arena could not be played

  bool ended() const { return outcome != "none"; }
};

// In the current engine, whose scenes are registered and whose store is set: writes "Character"
// and "Env" (and the role's tutorial mark unless settings.tutorial), makes the start-up scene's
// services, loads "Controller" and plays it to the result.
MatchSummary PlayMatch(Engine& engine, const MatchSettings& settings);
// Plays an already loading or loaded match scene to its result, at most `gameSecondsLimit` game
// seconds; with autoplay the autopilot takes the player's monkey as soon as it spawns.
// `afterFrame` runs after every frame (the flow closes ads there).
MatchSummary PlayLoadedMatch(Engine& engine, bool autoplay, double gameSecondsLimit = kMatchSafetySeconds,
                             const std::function<void()>& afterFrame = {});
// Sends scene loads ("scene": name, mode), store writes ("prefs": key, value), the analytics
// logger's names ("screen": name) and the ad network's activity ("ad": what, format, unit) of the
// current engine to the match trace.
void TraceScenesAndPrefs(Engine& engine);

std::string SummaryLine(const MatchSummary& summary, std::uint32_t seed);

// The command: a throw-away store unless --data-dir is given; prints the summary line.
// Exit code 0 with a result, 1 when the trace cannot be written, no result came in time or progress
// could not be saved, 2 when the arena is refused.
int RunHeadlessMatch(const AppOptions& options, std::ostream& out, std::ostream& err);
