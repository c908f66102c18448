/*
 * Plays a match frame by frame with no window and reduces it to a summary, a printed line and an
 * exit code. RunHeadlessMatch prepares the engine and turns the options into settings, PlayMatch
 * writes those choices to the store and starts the scene load, and PlayLoadedMatch steps the
 * engine until a result, a refusal, a quit or the time limit. The role and arena travel through
 * PlayerPrefs rather than as arguments, so the store must be set before PlayMatch runs. Results
 * come back by polling GameController::instance and the ArenaRefusal service after each frame.
 */
#include "app/HeadlessMatch.h"

#include <chrono>
#include <iomanip>
#include <ostream>
#include <sstream>

#include "app/Autopilot.h"
#include "app/HeadlessGame.h"
#include "app/HeadlessRun.h"
#include "app/MatchNarration.h"
#include "game/MatchTrace.h"
#include "game/PrefKeys.h"
#include "match/GameController.h"
#include "match/UI_Manager.h"
#include "platform/ads/AdNetwork.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "player/TPMovementRB.h"
#include "scenes/AppServices.h"
#include "scenes/ArenaSetup.h"
#include "services/KelmorAnalytics.h"

namespace {

// "win" or "lose" once the controller decided the match, else "none".
std::string Outcome() {
  // The instance can be null, for example before the scene has made its controller; that counts as
  // no result yet, so the caller can poll from the first frame.
  GameController* game = GameController::instance.get();
  switch (game ? game->outcome() : MatchOutcome::none) {
    case MatchOutcome::win:
      return "win";
    case MatchOutcome::lose:
      return "lose";
    case MatchOutcome::none:
      break;
  }
  return "none";
}
}  // namespace

MatchSummary PlayLoadedMatch(Engine& engine, bool autoplay, double gameSecondsLimit,
                             const std::function<void()>& afterFrame) {
  MatchSummary summary;
  // Role and arena are read back from the store, so a caller that loaded the scene itself gets
  // them in its summary too.
  summary.role = StoredRole();
  summary.arena = PlayerPrefs::GetInt(PrefKeys::Env);
  const double start = Time::timeAsDouble();
  const auto wallStart = std::chrono::steady_clock::now();
  // Starting as true without autoplay makes the attach step below a no-op; with autoplay it turns
  // true once the pilot is attached, so that happens a single time.
  bool piloted = !autoplay;
  ArenaRefusal& refusal = engine.Service<ArenaRefusal>();
  // A message left by an earlier match in the same engine would otherwise end this one after its
  // first frame.
  refusal.message.clear();
  // The limit is tested before each step, so a run can pass it by up to one frame, and a limit of
  // 0 plays no frame at all.
  while (Time::timeAsDouble() - start < gameSecondsLimit && !engine.quitRequested()) {
    engine.Step(kHeadlessFrameStep);
    ++summary.frames;
    if (afterFrame) afterFrame();
    // Checked ahead of the outcome, so a refused arena leaves the loop with outcome still "none".
    if (!refusal.message.empty()) {
      summary.refusal = refusal.message;
      break;
    }
    GameController* game = GameController::instance.get();
    if (!piloted && game && game->player) {
      Autopilot::Attach(*game->player);
      piloted = true;
    }
    summary.outcome = Outcome();
    if (summary.ended()) break;
  }
  summary.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
  summary.gameSeconds = Time::timeAsDouble() - start;
  // Without a controller, both scores keep their default of 0.
  if (GameController* game = GameController::instance.get()) {
    summary.runnerScore = game->runnerScore;
    summary.hunterScore = game->chaserScore;
  }
  return summary;
}

MatchSummary PlayMatch(Engine& engine, const MatchSettings& settings) {
  // These writes must come before PlayLoadedMatch, which fills the summary's role and arena from
  // the same keys.
  PlayerPrefs::SetInt(PrefKeys::Character, settings.role);
  PlayerPrefs::SetInt(PrefKeys::Env, settings.arena);
  if (!settings.tutorial) PlayerPrefs::SetInt(TutorialKey(RoleOf(settings.role)), 1);
  // The match finds the start-up scene's services, as it does after the menus.
  BuildAppServices();
  SceneManager::LoadSceneAsync("Controller");
  return PlayLoadedMatch(engine, settings.autoplay, settings.gameSecondsLimit);
}

void TraceScenesAndPrefs(Engine& engine) {
  engine.scenes().AddLoadedListener([](const Scene& scene, LoadSceneMode mode) {
    MatchTrace::Emit(
        "scene", {{"name", scene.name}, {"mode", std::string(mode == LoadSceneMode::Single ? "single" : "additive")}});
  });
  PlayerPrefs::SetWriteObserver([](std::string_view key, const PrefValue& value) {
    // A stored value is widened to the trace's own types: a float becomes a double and an int a
    // 64-bit integer.
    MatchTrace::Value traced = std::visit(
        [](auto v) -> MatchTrace::Value {
          if constexpr (std::is_same_v<decltype(v), float>)
            return double{v};
          else
            return std::int64_t{v};
        },
        value);
    MatchTrace::Emit("prefs", {{"key", std::string(key)}, {"value", traced}});
  });
  KelmorAnalytics::AddScreenListener([](const std::string& name) { MatchTrace::Emit("screen", {{"name", name}}); });
  AdNetwork::SetActivityListener([](std::string_view what, AdFormat format, const std::string& unit) {
    MatchTrace::Emit("ad",
                     {{"what", std::string(what)}, {"format", std::string(AdFormatName(format))}, {"unit", unit}});
  });
}

std::string SummaryLine(const MatchSummary& summary, std::uint32_t seed) {
  std::ostringstream line;
  // The fixed three-decimal format touches only the two times, so 12.5 game seconds prints as
  // 12.500 while scores stay whole.
  line << "role=" << RoleName(summary.role) << " arena=" << summary.arena << " runner_score=" << summary.runnerScore
       << " hunter_score=" << summary.hunterScore << " outcome=" << summary.outcome << std::fixed
       << std::setprecision(3) << " game_seconds=" << summary.gameSeconds << " wall_ms=" << summary.wallMs
       << " seed=" << seed;
  return line.str();
}

int RunHeadlessMatch(const AppOptions& options, std::ostream& out, std::ostream& err) {
  Engine engine;
  const auto seed = SetUpHeadlessGame(engine, options, DefaultStore::ThrowAway, err);
  if (!seed) return 2;
  // Narration hears only later events, so it is hooked up before the match loads.
  if (options.narrate) NarrateMatch(out);

  MatchSettings settings;
  settings.role = options.role.value_or(0);
  settings.arena = options.arena.value_or(0);
  settings.autoplay = options.autoplay;
  settings.tutorial = options.tutorial;
  if (options.seconds) settings.gameSecondsLimit = *options.seconds;
  const MatchSummary summary = PlayMatch(engine, settings);
  out << SummaryLine(summary, *seed) << '\n';
  // Tested before ended(), since a refused match has no result either and would otherwise be
  // reported as running out of time.
  if (!summary.refusal.empty()) {
    err << "quillfen: the arena cannot be played: " << summary.refusal << '\n';
    return 2;
  }
  if (!summary.ended()) {
    err << "quillfen: the match showed no result within " << settings.gameSecondsLimit << " game seconds\n";
    return 1;
  }
  return HeadlessExitCode(engine, options, err);
}
