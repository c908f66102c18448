#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "app/HeadlessFlow.h"
#include "game/PrefKeys.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/core/SceneManager.h"
#include "scenes/SceneList.h"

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
}

}  // namespace
