#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "ads/Adds.h"
#include "app/HeadlessFlow.h"
#include "app/HeadlessMatch.h"
#include "game/MatchTrace.h"
#include "game/PrefKeys.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "scenes/SceneList.h"
#include "services/PopupView.h"

namespace {

// The whole loop through the UI's pointer path, one seed per role.
TEST(FlowTest, BothRolesGoRoundTheLoopAndEndAtTheMainMenuWithTheExpectedStore) {
  for (std::uint32_t seed : {4u, 5u}) {
    Engine engine;
    RegisterGameScenes(engine.scenes());
    Random::InitState(seed);
    const FlowSummary summary = RunFlow(engine, seed);
    EXPECT_TRUE(summary.ok()) << summary.failure;
    EXPECT_EQ(SceneManager::GetActiveScene().name, "MainMenu");
    EXPECT_TRUE(summary.match.ended());
    EXPECT_EQ(summary.role, static_cast<int>(seed % 2));
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Skin), kFlowSkin);
  }
}

// A second round on the same store: the first start's settings stay, the coins carry over.
TEST(FlowTest, ASecondRoundKeepsWhatTheFirstLeft) {
  Engine engine;
  RegisterGameScenes(engine.scenes());
  Random::InitState(8);
  const FlowSummary first = RunFlow(engine, 8);
  ASSERT_TRUE(first.ok()) << first.failure;
  const FlowSummary second = RunFlow(engine, 8);
  EXPECT_TRUE(second.ok()) << second.failure;
  // The skin is owned and worn already: only the reward and the match change the balance.
  EXPECT_GE(second.coins, first.coins + 200);
}

// Every screen the analytics logger hears reaches the trace, in the order a player meets them.
TEST(FlowTest, TheTraceCarriesTheScreenNamesInOrder) {
  Engine engine;
  RegisterGameScenes(engine.scenes());
  Random::InitState(5);
  TraceScenesAndPrefs(engine);
  const auto& lines = MatchTrace::Get().CaptureLines();
  const FlowSummary summary = RunFlow(engine, 5);
  ASSERT_TRUE(summary.ok()) << summary.failure;
  std::vector<std::string> screens;
  for (const auto& line : lines) {
    const auto event = nlohmann::json::parse(line);
    if (event["ev"] == "screen") screens.push_back(event["name"]);
  }
  const std::string result = summary.match.outcome == "win" ? "Player_Hunter_Win" : "Player_Hunter_Lose";
  EXPECT_EQ(screens,
            (std::vector<std::string>{"MainMenu", "CharacterSelection", "HunterCharacterSelected", "Skin_1_Purchased",
                                      "Skin_1_Selected", "Enivoronment_0_Selected", result}));
}

// Popups on the way, answered as a player would before the flow goes on: the rating prompt of a
// second start, and the no-internet message of an offline machine.
TEST(FlowTest, PopupsOnTheWayAreAnsweredAndTheLoopStillCloses) {
  struct Case {
    int canShowRate;
    NetworkReachability network;
    const char* answer;
  } cases[] = {
      {1, NetworkReachability::ReachableViaLocalAreaNetwork, "Remind Button pressed"},
      {0, NetworkReachability::NotReachable, "Ok button Clicked"},
  };
  for (const auto& c : cases) {
    Engine engine;
    RegisterGameScenes(engine.scenes());
    Random::InitState(4);
    PopupView::internet = true;
    PlayerPrefs::SetInt(PrefKeys::CanShowRate, c.canShowRate);
    Application::SetInternetReachabilityOverride(c.network);
    LogCapture log;
    Adds::KeepDebugLog = true;  // the answer's line would go with the log the ads switch off
    const FlowSummary summary = RunFlow(engine, 4);
    Adds::KeepDebugLog = false;
    EXPECT_TRUE(summary.ok()) << summary.failure;
    EXPECT_TRUE(log.Contains(c.answer)) << c.answer;
  }
}

TEST(FlowTest, TheCommandPrintsItsSummaryAndWritesTheTrace) {
  const std::string trace = ::testing::TempDir() + "flow_trace.jsonl";
  const std::string command = std::string(QUILLFEN_BINARY) + " --headless --flow --seed 4 --trace " + trace;
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  char line[512] = {};
  std::string out;
  while (fgets(line, sizeof line, pipe)) out += line;
  EXPECT_EQ(pclose(pipe), 0) << out;
  EXPECT_NE(out.find("flow=ok role=runner"), std::string::npos) << out;
  std::ifstream file(trace);
  std::string text((std::istreambuf_iterator<char>(file)), {});
  EXPECT_NE(text.find("\"name\":\"Customizations\""), std::string::npos);
  EXPECT_NE(text.find("\"key\":\"Skin\""), std::string::npos);
  EXPECT_NE(text.find("\"ev\":\"screen\",\"name\":\"MainMenu\""), std::string::npos) << "no screen event";
  // The ad object of the start-up scene loads its four full-screen units on the house network.
  EXPECT_NE(text.find(R"("ev":"ad","what":"load","format":"rewarded")"), std::string::npos);
  EXPECT_NE(text.find(R"("ev":"ad","what":"loaded","format":"app_open")"), std::string::npos);
}

}  // namespace
