/*
 * Checks the name filter of the analytics logger and the life of three single-instance services. A
 * screen name passes through Filter, then goes to the log and to the listeners, and nothing is
 * written unless a logger component exists. The services keep their first live instance and ignore
 * later ones until it is destroyed. The loading panel's wait is followed through two overlapping
 * calls with game time stopped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "services/AppTracking.h"
#include "services/FakeLoading.h"
#include "services/KelmorAnalytics.h"

namespace {

TEST(AnalyticsFilterTest, NamesBecomeSafeIdentifiers) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"Player_Runner_Win", "Player_Runner_Win"},
      {"3 Big Hat!", "Big_Hat_"},
      {"12_Hat_1_Selected", "_Hat_1_Selected"},  // only the leading digits go
      {"1.5 2 .", ""},                           // nothing but digits, periods and spaces
      {"", ""},
      {"Env 2 Unlocked with RewardedVideo", "Env_2_Unlocked_with_RewardedVideo"},
      {"a - b", "a___b"},          // spaces become "_" first, then the "-"
      {"Hat!?#", "Hat_"},          // a run of unsafe characters is one "_"
      {"Café Noël", "Caf__No_l"},  // a letter outside ASCII (two bytes) is one unsafe run
      {"x.9 y", "x_9_y"},          // digits and periods are kept after the start
      {"Hat\n#1", "Hat_1"},
  };
  // Two rules meet in some rows. In "a - b" the spaces turn first, giving "a_-_b", and the dash
  // then makes "a___b"; in "Café Noël" the accented letter and the space after it give one "_"
  // each.
  for (const auto& c : cases) EXPECT_EQ(KelmorAnalytics::Filter(c.in), c.out) << c.in;
}

struct ServicesTest : ::testing::Test {
  Engine engine;
};

TEST_F(ServicesTest, LogScreenWritesTheFilteredNameAndTellsTheListeners) {
  GameObject::Create("Analytics").AddComponent<KelmorAnalytics>();
  std::vector<std::string> heard;
  KelmorAnalytics::AddScreenListener([&](const std::string& name) { heard.push_back(name); });
  LogCapture log;
  KelmorAnalytics::Log("3 Big Hat!");
  // Filters down to an empty name, which is still logged and still told to the listeners.
  KelmorAnalytics::Log("0 ");
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[0].type, LogType::Info);
  EXPECT_EQ(log.lines()[0].text, "Big_Hat_");
  EXPECT_EQ(log.lines()[1].text, "");
  EXPECT_EQ(heard, (std::vector<std::string>{"Big_Hat_", ""}));
}

TEST_F(ServicesTest, WithoutALoggerNothingIsLogged) {
  LogCapture log;
  KelmorAnalytics::Log("MainMenu");
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(ServicesTest, TheFirstLiveInstanceOfEachServiceStays) {
  GameObject& a = GameObject::Create("A");
  auto& logger = a.AddComponent<KelmorAnalytics>();
  auto& loading = a.AddComponent<FakeLoading>();
  auto& tracking = a.AddComponent<AppTracking>();
  GameObject& b = GameObject::Create("B");
  b.AddComponent<KelmorAnalytics>();
  b.AddComponent<FakeLoading>();
  b.AddComponent<AppTracking>();
  EXPECT_EQ(KelmorAnalytics::Instance(), &logger);
  EXPECT_EQ(FakeLoading::Instance(), &loading);
  EXPECT_EQ(AppTracking::Instance(), &tracking);

  // The instance is read after a step, once the destruction has gone through, and is null before a
  // new logger takes the place.
  Object::Destroy(a);
  engine.Step(1.0 / 60);
  EXPECT_EQ(KelmorAnalytics::Instance(), nullptr);
  auto& next = GameObject::Create("C").AddComponent<KelmorAnalytics>();
  EXPECT_EQ(KelmorAnalytics::Instance(), &next) << "a destroyed logger is replaced by the next one made";
}

TEST_F(ServicesTest, FakeLoadingShownTwiceHidesWhenTheFirstWaitEndsEvenWhilePaused) {
  GameObject& panel = GameObject::Create("Panel");
  panel.SetActive(false);
  auto& loading = GameObject::Create("Loading").AddComponent<FakeLoading>();
  loading.LoadingPanel = panel;
  // With game time stopped, a wait counted in game time would never end and the panel would stay
  // up.
  Time::SetTimeScale(0);  // the wait is real time
  loading.ShowFakeLoading();
  EXPECT_TRUE(panel.activeSelf());
  engine.RunFor(2);
  loading.ShowFakeLoading();
  // This reaches 4.9 s after the first call. The panel goes at 5 s, although the second call, made
  // at 2 s, has its own wait running until 7 s.
  engine.RunFor(2.9);
  EXPECT_TRUE(panel.activeSelf());
  engine.RunFor(0.2);  // 5 s after the first call
  EXPECT_FALSE(panel.activeSelf());
  engine.RunFor(2);  // the second wait ends on a hidden panel
  EXPECT_FALSE(panel.activeSelf());
}

}  // namespace
