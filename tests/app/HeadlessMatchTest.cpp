// Whole matches on the manual clock, as `quillfen --headless --match` plays them.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessMatch.h"
#include "app/HeadlessRun.h"
#include "app/ShellCommand.h"
#include "game/MatchTrace.h"
#include "match/GameController.h"
#include "match/UI_Manager.h"
#include "platform/TestEnvironment.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/models/ModelLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Notices.h"
#include "platform/ui/Text.h"
#include "player/TPMovementRB.h"
#include "scenes/SceneList.h"
#include "scenes/arena/ArenaLoader.h"

namespace {
constexpr double kStartSequence = 1.5 + 1;  // spawn behind the fade, then the first tick
constexpr double kFrameSlack = 0.1;

struct Played {
  MatchSummary summary;
  // The game's events; the ad network's follow the fetch of the ad document, timed by real I/O.
  std::vector<std::string> trace;
};

// Every frame shown, as in the window; none shown; or a run that never presents, as headless
// commands play, which builds no bones, clips or markers at all. With `leave`, the result is left
// through its Main Menu button and the trace runs on through the 3 s of play that leaving takes,
// up to the main menu.
enum class Frames { Shown, Unshown, Never };

Played Play(int arena, int role, std::uint32_t seed, bool autoplay = true, Frames frames = Frames::Shown,
            bool leave = false) {
  Engine engine;
  if (frames == Frames::Unshown) engine.SetPresenting(false);
  if (frames == Frames::Never) engine.SetNeverPresenting();
  RegisterGameScenes(engine.scenes());
  Random::InitState(seed);
  const auto& lines = MatchTrace::Get().CaptureLines();
  TraceScenesAndPrefs(engine);
  MatchSettings settings;
  settings.arena = arena;
  settings.role = role;
  settings.autoplay = autoplay;
  Played played{PlayMatch(engine, settings), {}};
  if (leave && UI_Manager::instance) {
    UI_Manager::instance->MainMenu();
    for (int i = 0; i < 600 && SceneManager::GetActiveScene().name != "MainMenu"; ++i) engine.Step(1.0 / 60.0);
  }
  std::copy_if(lines.begin(), lines.end(), std::back_inserter(played.trace),
               [](const std::string& line) { return line.find("\"ev\":\"ad\"") == std::string::npos; });
  return played;
}

class EveryArenaAndRole : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(EveryArenaAndRole, EndsWithAResultWithinTheClockAndTheStart) {
  const auto [arena, role] = GetParam();
  auto data = ArenaLoader::Load(arena);
  ASSERT_TRUE(data.ok()) << data.error;
  const double limit = data.arena->cameraPath.back().time + kStartSequence + data.arena->matchLength + kFrameSlack;

  // A seed whose matches see every side score in every arena: in the Jungle Clearing a walking
  // autopilot hunter goes a whole match without a catch about one match in five.
  constexpr std::uint32_t kSeed = 12;
  const Played played = Play(arena, role, kSeed);
  EXPECT_TRUE(played.summary.ended()) << SummaryLine(played.summary, kSeed);
  EXPECT_LE(played.summary.gameSeconds, limit);
  // Contacts of the step that ended the match may still follow the result line.
  auto it = std::find_if(played.trace.begin(), played.trace.end(),
                         [](const std::string& line) { return line.find("\"ev\":\"result\"") != std::string::npos; });
  ASSERT_NE(it, played.trace.end());
  const auto result = nlohmann::json::parse(*it);
  EXPECT_EQ(result["outcome"], played.summary.outcome);
  // A fresh store: a win pays the first 300 coins, a loss pays nothing and says why.
  const bool won = played.summary.outcome == "win";
  EXPECT_EQ(result["coins"], won ? 300 : 0);
  EXPECT_EQ(result["text"].get<std::string>().empty(), won);
  // The result screen is logged by its name just before the result line.
  ASSERT_NE(it, played.trace.begin());
  const auto screen = nlohmann::json::parse(*std::prev(it));
  EXPECT_EQ(screen["ev"], "screen");
  EXPECT_EQ(screen["name"], std::string("Player_") + (role == 0 ? "Runner_" : "Hunter_") + (won ? "Win" : "Lose"));

  // Both sides play: the autopilot scores for its role, AI runners deliver, AI hunters catch.
  auto count = [&](const char* ev, const char* field, const char* whoPrefix) {
    int n = 0;
    for (const std::string& line : played.trace) {
      const auto j = nlohmann::json::parse(line);
      if (j["ev"] == ev && j[field].get<std::string>().rfind(whoPrefix, 0) == 0) ++n;
    }
    return n;
  };
  EXPECT_GT(role == 0 ? count("deliver", "who", "player") : count("caught", "by", "player"), 0);
  EXPECT_GT(count("deliver", "who", "runner"), 0);
  EXPECT_GT(count("caught", "by", "hunter"), 0);
}

INSTANTIATE_TEST_SUITE_P(Matches, EveryArenaAndRole,
                         ::testing::Combine(::testing::Range(0, kArenaCount), ::testing::Values(0, 1)));

TEST(HeadlessMatch, OneSeedGivesOneMatchAndAnotherSeedAnother) {
  const Played first = Play(0, 0, 21);
  const Played again = Play(0, 0, 21);
  const Played other = Play(0, 0, 22);
  ASSERT_GT(first.trace.size(), 20u);
  EXPECT_EQ(first.trace, again.trace);
  EXPECT_NE(first.trace, other.trace);
}

TEST(HeadlessMatch, UnshownFramesSkipOnlyTheLookNotTheGame) {
  // Headless runs skip the arm rigs; the match must be the same event for event.
  EXPECT_EQ(Play(2, 1, 8, true, Frames::Unshown).trace, Play(2, 1, 8, true, Frames::Shown).trace);
}

TEST(HeadlessMatch, TheResultShotAndItsClipsNeverChangeTheGameThroughTheLeaving) {
  // Shown, the camera swings round to the player's monkey at the result and the clips play on
  // real time; the match must be the same event for event, on to the main menu.
  for (int role : {0, 1}) {
    const Played shown = Play(0, role, 9, true, Frames::Shown, true);
    const auto result = std::find_if(shown.trace.begin(), shown.trace.end(), [](const std::string& line) {
      return line.find("\"ev\":\"result\"") != std::string::npos;
    });
    ASSERT_NE(result, shown.trace.end());
    EXPECT_GT(shown.trace.end() - result, 5) << "the trace stops at the result";
    EXPECT_EQ(shown.trace, Play(0, role, 9, true, Frames::Unshown, true).trace) << "role " << role;
  }
}

TEST(HeadlessMatch, TheModelsAndTheirClipsNeverChangeTheMatch) {
  // Every frame shown, each monkey animated on its bones; a headless run, with no bones, clips or
  // markers built; and, every frame shown again, the primitive shapes standing in for missing
  // models, with nothing animated. The match must be the same event for event, in both roles.
  for (int role : {0, 1}) {
    ModelLibrary::Clear();
    const auto animated = Play(1, role, 5).trace;
    const auto headless = Play(1, role, 5, true, Frames::Never).trace;
    TempFolder assets;
    CopyFolderWithout(Resources::assetFolder(), assets.path(), "models");
    ScopedEnv env{"QUILLFEN_ASSETS", assets.path().string()};
    ModelLibrary::Clear();
    const auto primitives = Play(1, role, 5).trace;
    ModelLibrary::Clear();
    EXPECT_GT(animated.size(), 20u);
    EXPECT_EQ(animated, headless) << "role " << role;
    EXPECT_EQ(animated, primitives) << "role " << role;
  }
}

TEST(HeadlessMatch, WithoutAutoplayThePlayerStandsStill) {
  Engine engine;
  RegisterGameScenes(engine.scenes());
  Random::InitState(5);
  MatchSettings settings;
  settings.arena = 1;
  settings.role = 1;               // nobody catches a hunter, so nothing but the player itself could move it
  settings.gameSecondsLimit = 12;  // into the clock's run
  PlayMatch(engine, settings);
  GameController& game = *GameController::instance;
  ASSERT_TRUE(game.player);
  const Vector3 at = game.player->transform().position();
  engine.RunFor(5);
  EXPECT_LT(Vec3::Distance(game.player->transform().position(), at), 0.05f);
}

TEST(HeadlessMatch, CommandPrintsOneSummaryLineAndWritesTheTrace) {
  TempFolder scratch;
  const auto traceFile = scratch.path() / "match.jsonl";
  auto parsed = ParseCommandLine({"--headless", "--match", "--role", "hunter", "--arena", "2", "--seed", "3",
                                  "--autoplay", "--trace", traceFile.string()});
  ASSERT_TRUE(std::holds_alternative<AppOptions>(parsed)) << std::get<std::string>(parsed);
  std::ostringstream out, err;
  EXPECT_EQ(RunHeadlessMatch(std::get<AppOptions>(parsed), out, err), 0) << err.str();
  EXPECT_TRUE(std::regex_match(out.str(), std::regex("role=hunter arena=2 runner_score=\\d+ hunter_score=\\d+ "
                                                     "outcome=(win|lose) game_seconds=[0-9.]+ wall_ms=[0-9.]+ "
                                                     "seed=3\n")))
      << out.str();

  std::ifstream in(traceFile);
  std::string line;
  std::vector<std::string> events;
  while (std::getline(in, line)) {
    const auto event = nlohmann::json::parse(line);
    ASSERT_TRUE(event.contains("t") && event.contains("frame") && event.contains("ev")) << line;
    events.push_back(event["ev"]);
  }
  for (const char* ev : {"prefs", "scene", "spawn", "clock", "score", "ai", "result"})
    EXPECT_NE(std::find(events.begin(), events.end(), ev), events.end()) << ev;
}

TEST(HeadlessMatch, CommandLineRefusesWhatCannotBePlayed) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--headless", "--autoplay"}, "--autoplay needs --match"},
      {{"--match"}, "--match needs --headless"},
      {{"--headless", "--match", "--role", "monkey"}, "--role: 'monkey' is not runner or hunter"},
      {{"--headless", "--match", "--arena", "3"}, "--arena: '3' is not an arena from 0 to 2"},
      {{"--headless", "--match", "--frames", "10"},
       "--match plays the match scene to its result; it takes no --frames or --scene"},
  };
  for (const auto& [args, message] : cases) {
    auto parsed = ParseCommandLine(args);
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << message;
    EXPECT_EQ(std::get<std::string>(parsed), message);
  }
}
}  // namespace

namespace {
// The shipped assets with arena 0's file broken, for the process's QUILLFEN_ASSETS.
class BrokenArenaAssets {
 public:
  BrokenArenaAssets() {
    std::filesystem::copy(Resources::assetFolder(), folder_.path(), std::filesystem::copy_options::recursive);
    std::ofstream(folder_.path() / "arenas" / "Environment_0.json") << R"({"name": "Broken", "matchLength": 9})";
  }
  const std::filesystem::path& path() const { return folder_.path(); }

 private:
  TempFolder folder_;
};
}  // namespace

// Before: the loader's message went to the log and the match ran empty to the safety limit.
TEST(RefusedArena, EndsTheMatchAtOnceAndTakesThePlayerBackToTheArenaSelectionWithTheMessage) {
  BrokenArenaAssets assets;
  ScopedEnv useThem("QUILLFEN_ASSETS", assets.path().string());
  Engine engine;
  RegisterGameScenes(engine.scenes());
  MatchSettings settings;
  const MatchSummary summary = PlayMatch(engine, settings);
  EXPECT_FALSE(summary.ended());
  EXPECT_NE(summary.refusal.find("Environment_0.json: matchLength"), std::string::npos) << summary.refusal;
  EXPECT_LT(summary.gameSeconds, 1);

  for (int i = 0; i < 3; ++i) engine.Step(kHeadlessFrameStep);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "EnvSelection");
  GameObject* panel = GameObject::Find("NoticePanel");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->activeInHierarchy());
  GameObject* text = GameObject::Find("NoticeText");
  ASSERT_NE(text, nullptr);
  EXPECT_NE(text->GetComponent<Text>()->text.find("Environment_0.json"), std::string::npos);
  GameObject::Find("NoticeOkButton")->GetComponent<Button>()->onClick.Invoke();
  engine.Step(kHeadlessFrameStep);
  EXPECT_FALSE(panel->activeInHierarchy());
  EXPECT_EQ(Notices::Get().Current(), nullptr);
}

TEST(RefusedArena, TheHeadlessMatchExitsWithCode2AndTheMessage) {
  BrokenArenaAssets assets;
  const std::string command = "QUILLFEN_ASSETS=" + assets.path().string() + " " + std::string(QUILLFEN_BINARY) +
                              " --headless --match --role runner --arena 0 --seed 3 2>&1";
  const ShellResult r = RunShell(command);
  EXPECT_EQ(r.exitCode, 2) << r.out;
  EXPECT_NE(r.out.find("the arena cannot be played: Environment_0.json: matchLength"), std::string::npos) << r.out;
}

// --offline and QUILLFEN_OFFLINE make the network read as unreachable, whatever the machine has.
TEST(OfflineOptionTest, TheFlagOrTheEnvironmentMakeTheNetworkUnreachable) {
  struct Case {
    std::vector<std::string> args;
    std::optional<std::string> env;
    NetworkReachability expected;
  };
  const auto online = NetworkReachability::ReachableViaLocalAreaNetwork;
  for (const Case& c :
       {Case{{"--offline"}, std::nullopt, NetworkReachability::NotReachable},
        Case{{}, "1", NetworkReachability::NotReachable}, Case{{}, "0", online}, Case{{}, std::nullopt, online}}) {
    Engine engine;
    Application::SetReachabilityProbe([online] { return online; });
    ScopedEnv env("QUILLFEN_OFFLINE", c.env);
    ApplyOfflineOption(std::get<AppOptions>(ParseCommandLine(c.args)));
    EXPECT_EQ(Application::internetReachability(), c.expected) << c.env.value_or("unset");
    Application::SetReachabilityProbe({});
  }
}
