/*
 * Tests small match components one at a time, each in an Engine of its own instead of a whole
 * match. A test builds an object, sets the component's public fields, runs the engine and reads
 * back the text, position, parent or scene. Several checks turn on which clock a component
 * follows, so those tests set the time scale to 0 to tell real time from game time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/PrefKeys.h"
#include "match/DisableAfterTime.h"
#include "match/GameController.h"
#include "match/GotoMain.h"
#include "match/MoveRope.h"
#include "match/SetPlayerPos.h"
#include "match/UnParentOnStart.h"
#include "match/dots.h"
#include "match/floatCountUp.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"

namespace {

struct DotsCase {
  int count;
  std::vector<std::string> shown;  // the text after enabling, then after each interval
};

class Dots : public ::testing::TestWithParam<DotsCase> {};

TEST_P(Dots, AddsADotPerIntervalAndRestartsAfterCount) {
  Engine engine;
  GameObject& go = GameObject::Create();
  auto& text = go.AddComponent<Text>();
  text.text = "Loading";
  auto& d = go.AddComponent<dots>();
  d.timeR = 0.5f;
  d.count = GetParam().count;
  d.t = text;
  // Enables the component again now that its fields are set. From here the text must be empty, not
  // "Loading", as the first entry of each case says.
  go.SetActive(false);
  go.SetActive(true);
  std::vector<std::string> seen{text.text};
  // Starts at 1 because the first entry was read before any time passed: the nine entries for
  // count 3 take eight intervals.
  for (size_t i = 1; i < GetParam().shown.size(); ++i) {
    engine.RunFor(0.6, 0.1);  // one interval: the dot falls on the frame past 0.5 s
    seen.push_back(text.text);
  }
  EXPECT_EQ(seen, GetParam().shown);
}

// A restart goes to one dot, not to empty text. With count 3 the first round ends at three dots
// and the next at four; with count 0 each interval restarts, so one dot stays.
INSTANTIATE_TEST_SUITE_P(Counts, Dots,
                         ::testing::Values(DotsCase{3, {"", ".", "..", "...", ".", "..", "...", "....", "."}},
                                           DotsCase{0, {"", ".", ".", "."}}));

TEST(DisableAfterTime, APanelShownDuringAPauseHidesItselfAndUnpausesOnRealTime) {
  Engine engine;
  GameObject& panel = GameObject::Create("AdLoadingPanel");
  // The panel is inactive while the component is added, so the countdown belongs to the
  // SetActive(true) below, with waitTime already set.
  panel.SetActive(false);
  panel.AddComponent<DisableAfterTime>().waitTime = 2;
  Time::SetTimeScale(0);
  panel.SetActive(true);
  // At scale 0 no game time passes, so only a wait on real time can hide the panel.
  engine.RunFor(1.9);
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_EQ(Time::timeScale(), 0.f);
  engine.RunFor(0.2);
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_EQ(Time::timeScale(), 1.f);
  // Shown again, it counts again.
  panel.SetActive(true);
  engine.RunFor(2.1);
  EXPECT_FALSE(panel.activeSelf());
}

TEST(UnParentOnStart, GoesUnderTheMatchsExtraObjectsOrToTheRootWithoutAController) {
  for (bool withController : {false, true}) {
    Engine engine;
    engine.scenes().Register("Environment_0", [] {});
    Transform* extra = nullptr;
    if (withController) {
      // The batch lasts until the closing brace, so ExtraObjects is assigned before it ends.
      ConstructionBatch batch;
      GameObject& controller = GameObject::Create("Controller");
      auto& gc = controller.AddComponent<GameController>();
      extra = &GameObject::Create("ExtraObjects").transform();
      gc.ExtraObjects = *extra;
    }
    GameObject& arena = GameObject::Create("Environment_0");
    GameObject& prop = GameObject::Create("Rope");
    prop.transform().SetParent(&arena.transform());
    prop.AddComponent<UnParentOnStart>();
    engine.Step(0.01);
    // Without a controller extra is still null, which is also the parent of a root object, so one
    // comparison serves both cases.
    EXPECT_EQ(prop.transform().parent(), extra) << withController;
    // Under its new parent the rope belongs to that parent's scene; at the root it stays in the
    // arena's.
    EXPECT_EQ(prop.sceneHandle(), withController ? extra->gameObject().sceneHandle() : arena.sceneHandle());
  }
}

TEST(SetPlayerPos, PlacesTheCharacterAtItsRolesPlace) {
  for (int role : {0, 1, 2}) {
    Engine engine;
    PlayerPrefs::SetInt(PrefKeys::Character, role);
    GameObject& runner = GameObject::Create("RunnerPos");
    runner.transform().SetPosition({1, 0, 0});
    GameObject& hunter = GameObject::Create("HunterPos");
    hunter.transform().SetPositionAndRotation({0, 0, 5}, Quat::Euler(0, 90, 0));
    GameObject& monkey = GameObject::Create("Monkey");
    auto& place = monkey.AddComponent<SetPlayerPos>();
    place.player = monkey.transform();
    place.runnerPos = runner.transform();
    place.hunterPos = hunter.transform();
    engine.Step(0.01);
    // Role 0 stands at the runner's place; roles 1 and 2 both go to the hunter's.
    EXPECT_EQ(monkey.transform().position(), role == 0 ? Vector3(1, 0, 0) : Vector3(0, 0, 5)) << role;
  }
}

TEST(GotoMain, LeavesForTheMainMenuAfterItsGameTimeDelay) {
  Engine engine;
  engine.scenes().Register("Startup", [] { GameObject::Create("Holder").AddComponent<GotoMain>().waitTime = 1; });
  engine.scenes().Register("MainMenu", [] {});
  SceneManager::LoadSceneAsync("Startup");
  engine.Step(0.01);
  Time::SetTimeScale(0);
  // Three seconds at scale 0 are longer than the 1 s wait, yet the scene must stay.
  engine.RunFor(3);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Startup");
  Time::SetTimeScale(1);
  engine.RunFor(1.1);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "MainMenu");
}

TEST(MoveRope, ScrollsTheMainTextureBySpeedPerGameSecond) {
  Engine engine;
  auto& rope = GameObject::Create("Rope").AddComponent<MoveRope>();
  rope.mat = Material::Create("Rope");
  rope.speed = 0.5f;
  engine.RunFor(2, 0.1);
  // 0.5 per second over 2 s gives 1.0; the tolerance covers one 0.1 s step, worth 0.05, either
  // way.
  EXPECT_NEAR(rope.mat->mainTextureOffset().y, 1.0f, 0.06f);
  EXPECT_FLOAT_EQ(rope.mat->mainTextureOffset().x, 0.f);
}

TEST(FloatCountUp, CountsZeroToHundredInRealTimeAfterTwoSeconds) {
  Engine engine;
  GameObject& go = GameObject::Create("Reward");
  auto& count = go.AddComponent<floatCountUp>();
  // A value the component has to overwrite: after one step the test expects 0.
  count.reward = 7;
  count.text = go.AddComponent<Text>();
  Time::SetTimeScale(0);
  engine.Step(0.01);
  EXPECT_EQ(count.reward, 0);
  // Ends at 1.91 s, inside the delay, so the text is still empty. The next runs end at 2.91 s,
  // with the count under way, and at 4.11 s, when it is done.
  engine.RunFor(1.9);
  EXPECT_EQ(count.text->text, "");
  engine.RunFor(1.0);
  int mid = std::stoi(count.text->text);
  EXPECT_GT(mid, 50);  // ease-out: past half way at half time
  EXPECT_LT(mid, 100);
  engine.RunFor(1.2);
  EXPECT_EQ(count.text->text, "100");
}

}  // namespace
