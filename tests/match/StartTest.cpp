/*
 * Matches are driven from the arena hand-over through the cut-scene, spawn, hint or tutorial tour
 * to the moment the AI monkeys wake. StartMatch stores the role and tutorial flag before it builds
 * the scene, and EndCutscene then triggers the spawn. From there the tests step time to just
 * before and just after each deadline. Real and game time are told apart by setting the time scale
 * to zero.
 */
#include "MatchWorld.h"

#include <algorithm>
#include <set>

#include "platform/core/Debug.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"

namespace {

class Spawn : public MatchWorld, public ::testing::WithParamInterface<std::uint32_t> {};

// The parameter is the random seed, set before the match starts because the spawn draws its points
// from it. Ten points minus seven characters leaves three.
TEST_P(Spawn, SevenDistinctPointsAndTheLeftoversAloneAreTheSharedResetList) {
  Random::InitState(GetParam());
  StartMatch(0, true, 10);

  auto spawns = Events("spawn");
  ASSERT_EQ(spawns.size(), 7u);
  std::vector<std::string> who;
  std::set<int> used;
  for (auto& s : spawns) {
    who.push_back(s["who"]);
    used.insert(s["point"].get<int>());
  }
  EXPECT_EQ(who,
            (std::vector<std::string>{"player", "runner0", "runner1", "runner2", "hunter0", "hunter1", "hunter2"}));
  EXPECT_EQ(used.size(), 7u);
  EXPECT_EQ(spawns[0]["role"], "runner");
  EXPECT_EQ(spawns[4]["role"], "hunter");

  // The controller's two lists and the arena's must be equal, so a point taken by a spawn is gone
  // from the arena's list as well.
  EXPECT_EQ(gc->ResetPosition, gc->SpawnPoints);
  EXPECT_EQ(gc->SpawnPoints, setup->SpawnPos);
  ASSERT_EQ(gc->ResetPosition->size(), 3u);
  for (auto& point : *gc->ResetPosition) EXPECT_FALSE(used.count(gc->ArenaSpawnIndex(*point)));
  // Each character stands on the point it was traced at.
  std::vector<Ref<Transform>> arena;
  // The spawn has already shortened SpawnPos, so it can't be indexed by the traced numbers.
  // BuildArena creates the points first, which makes children 0 to 9 of the arena root the
  // original points in order.
  for (int i = 0; i < 10; ++i) arena.push_back(setup->gameObject().transform().GetChild(i));
  GameObject* player = GameObject::Find("player");
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->transform().position(), arena[spawns[0]["point"].get<size_t>()]->position());
  EXPECT_EQ(gc->runners.size(), 3u);
  EXPECT_EQ(gc->hunters.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Spawn, ::testing::Values(1u, 7u, 42u, 1234u));

// Seven characters need seven points. With five, none may spawn, not even the player. The log
// capture has to exist before StartMatch, which produces the message.
TEST_F(MatchWorld, TooFewSpawnPointsStopTheSpawnWithAMessage) {
  LogCapture log;
  StartMatch(0, true, 5);
  EXPECT_TRUE(log.Contains("5 spawn points"));
  EXPECT_TRUE(Events("spawn").empty());
}

// True when every AI on both teams has the given state. A mixed group gives false for either
// value, and so the result for `false` is not the opposite of the one for `true`.
bool AllAI(GameController& gc, bool active) {
  for (auto* team : {&gc.hunters, &gc.runners})
    for (auto& ai : *team)
      if (ai->ai_isActive != active) return false;
  return true;
}

TEST_F(MatchWorld, NormalStartHintThenFadeInAndClockAfterOneAndAHalfRealSecondsThenAI) {
  StartMatch(0);
  EXPECT_TRUE(Shown(ui->hintPanel));
  EXPECT_EQ(ui->HintText->text, "Take All the Bananas to to their Points.");
  EXPECT_FALSE(gc->isTutorial);
  EXPECT_TRUE(Shown(gc->hudCanvas));
  EXPECT_EQ(gc->hudSystem->playerController.get(), &gc->player->transform());
  EXPECT_TRUE(gc->hudSystem->gameObject().activeSelf());
  EXPECT_EQ(gc->thirdPersonCam->Follow.get(), &gc->player->transform());
  EXPECT_EQ(gc->thirdPersonCam->LookAt.get(), gc->player->tpsCamTarget.get());
  EXPECT_TRUE(gc->thirdPersonCam->gameObject().activeSelf());
  EXPECT_FALSE(gc->fpsCam->gameObject().activeSelf());
  for (auto& banana : gc->pickableObjects) EXPECT_TRUE(banana->outLine->enabled());

  // The spawn wait is real time: a paused game still reaches the fade-in.
  Time::SetTimeScale(0);
  // 1.4 s and then 0.2 s straddle the 1.5 s wait. The AI is still asleep once the clock runs, as
  // it waits for the hint to end.
  engine.RunFor(1.4);
  EXPECT_FALSE(timer->timerIsRunning);
  engine.RunFor(0.2);
  EXPECT_TRUE(timer->timerIsRunning);
  EXPECT_TRUE(AllAI(*gc, false));
  // The hint's 2 s are game time.
  engine.RunFor(5);
  EXPECT_TRUE(Shown(ui->hintPanel));
  Time::SetTimeScale(1);
  // The five paused seconds counted for nothing, so the hint still has its full 2 s: it is up
  // after 1.9 s and gone after 2.1 s.
  engine.RunFor(1.9);
  EXPECT_TRUE(Shown(ui->hintPanel));
  EXPECT_TRUE(AllAI(*gc, false));
  engine.RunFor(0.2);
  EXPECT_FALSE(Shown(ui->hintPanel));
  EXPECT_TRUE(AllAI(*gc, true));
  EXPECT_FALSE(Shown(ui->FadeImg->gameObject()));  // the fade-in completed
}

// Built step by step because StartMatch has no first-person option. The role is a hunter here,
// which also covers the hunter's hint and the bananas staying without an outline.
TEST_F(MatchWorld, FirstPersonMatchSwitchesOnOnlyTheFirstPersonCamera) {
  PlayerPrefs::SetInt(PrefKeys::Tutorial(1), 1);
  PlayerPrefs::SetInt(PrefKeys::Character, 1);
  BuildController(true);
  BuildArena();
  engine.Step(0.01);
  setup->EndCutscene();
  EXPECT_TRUE(gc->fpsCam->gameObject().activeSelf());
  EXPECT_FALSE(gc->thirdPersonCam->gameObject().activeSelf());
  EXPECT_EQ(gc->fpsCam->player.get(), &gc->player->transform());
  EXPECT_EQ(gc->fpsCam->CamTarget.get(), gc->player->fpsCamTarget.get());
  EXPECT_TRUE(gc->playerIsChaser);
  EXPECT_EQ(ui->HintText->text, "Catch the Black Gorillas and Score More Points.");
  for (auto& banana : gc->pickableObjects) EXPECT_FALSE(banana->outLine->enabled());
}

// The tour shows the first banana for about 4 s, then the first hunter for about 3 s, and then
// returns the controls. The AI sleeps on until a banana is delivered.
TEST_F(MatchWorld, RunnerTutorialTourThenAIWaitsForTheFirstDelivery) {
  auto keyboard = std::make_shared<ScriptedInput>();
  Input::AddSource(keyboard);
  keyboard->SetAxis("Vertical", 1);  // W held all through the tour
  StartMatch(0, false);
  EXPECT_TRUE(gc->isTutorial);
  EXPECT_FALSE(Shown(ui->hintPanel));
  EXPECT_TRUE(Shown(ui->TutorialPanel));
  EXPECT_TRUE(Shown(ui->TutorialStart));
  for (auto& control : ui->controls) EXPECT_FALSE(control->activeSelf());
  engine.RunFor(1.5 + 2.05);
  EXPECT_FALSE(Shown(ui->hintPanel));
  EXPECT_TRUE(gc->tutorialCam->gameObject().activeSelf());
  EXPECT_EQ(gc->tutorialCam->Follow.get(), &gc->pickableObjects[0]->transform());
  EXPECT_TRUE(Shown(ui->runnerHint1));
  engine.RunFor(4);
  EXPECT_FALSE(Shown(ui->runnerHint1));
  EXPECT_TRUE(Shown(ui->runnerHint2));
  EXPECT_EQ(gc->tutorialCam->LookAt.get(), &gc->hunters[0]->transform());
  // The scripted source still reports 1, so a zero proves that input is held back during the tour.
  // After the tour one more frame is stepped before the held key is read as 1 again.
  EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0) << "the keyboard moves the monkey during the tour";
  engine.RunFor(3);
  EXPECT_FALSE(Shown(ui->runnerHint2));
  EXPECT_FALSE(gc->tutorialCam->gameObject().activeSelf());
  for (auto& control : ui->controls) EXPECT_TRUE(control->activeSelf());
  engine.Step(1 / 60.0);
  EXPECT_EQ(Input::GetAxisRaw("Vertical"), 1);
  // Waiting alone neither wakes the AI nor stores the tutorial as done.
  engine.RunFor(20);
  EXPECT_TRUE(AllAI(*gc, false));
  EXPECT_FALSE(PlayerPrefs::HasKey(PrefKeys::Tutorial(0)));

  GameObject& player = gc->player->gameObject();
  // The order matters: the player must be carrying the banana when it touches that banana's own
  // zone. The delivery then stores the flag for the runner role alone.
  Touch(player, Banana(0));
  EXPECT_TRUE(Shown(ui->runnerHint3));
  Touch(player, Zone(0));
  EXPECT_FALSE(gc->isTutorial);
  EXPECT_TRUE(Shown(ui->TutorialComplete));
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Tutorial(0)), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey(PrefKeys::Tutorial(1)));
  EXPECT_TRUE(AllAI(*gc, true));
}

// The hunter's tour has a single stop. The catch is made on runner 1, not on the runner 0 that was
// shown, and it already counts as a point.
TEST_F(MatchWorld, HunterTutorialTourShowsTheFirstRunnerAndTheFirstCatchCompletesIt) {
  StartMatch(1, false);
  engine.RunFor(1.5 + 2.05);
  EXPECT_EQ(gc->tutorialCam->Follow.get(), &gc->runners[0]->transform());
  EXPECT_TRUE(Shown(ui->hunterHint1));
  engine.RunFor(4);
  EXPECT_FALSE(Shown(ui->hunterHint1));
  EXPECT_FALSE(gc->tutorialCam->gameObject().activeSelf());
  EXPECT_TRUE(AllAI(*gc, false));
  Touch(gc->player->gameObject(), gc->runners[1]->gameObject());
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Tutorial(1)), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey(PrefKeys::Tutorial(0)));
  EXPECT_TRUE(AllAI(*gc, true));
  EXPECT_EQ(gc->chaserScore, 1);
}

// The odd values, 3 bananas and 42 seconds, show that the controller took them from the arena. The
// main camera is off during the cut-scene, and EndCutscene turns it back on and spawns.
TEST_F(MatchWorld, ArenaHandOverGivesTheControllerTheArenaAndPlaysTheCutscene) {
  BuildController();
  BuildArena(9, 3, 42);
  engine.Step(0.01);
  EXPECT_FALSE(gc->mainCam->activeSelf());
  EXPECT_TRUE(setup->StartCutscene->activeSelf());
  EXPECT_EQ(timer->timeRemaining, 42);
  EXPECT_EQ(gc->jailPoint, setup->JailPos);
  EXPECT_EQ(gc->pickableObjects.size(), 3u);
  EXPECT_TRUE(Shown(ui->FadeImg->gameObject()));
  EXPECT_FLOAT_EQ(gc->vCam->lens.nearClipPlane, 0.1f);
  Time::SetTimeScale(0);  // the cut-scene fades run on real time
  engine.RunFor(1);
  EXPECT_FLOAT_EQ(ui->FadeImg->color.a, 0.f);
  setup->EndCutscene();
  EXPECT_FALSE(setup->StartCutscene->activeSelf());
  EXPECT_TRUE(gc->mainCam->activeSelf());
  EXPECT_EQ(Events("spawn").size(), 7u);
}

TEST_F(MatchWorld, AStoredArenaOutsideTheGameFallsBackToArenaZeroWithAWarning) {
  const std::pair<int, std::string> cases[] = {
      {2, "Environment_2"}, {4, "Environment_0"}, {-1, "Environment_0"}, {99, "Environment_0"}};
  for (const auto& [env, expected] : cases) {
    // The loaders write to this round's `loaded` by reference, so they are registered anew each
    // round. A loader left from the round before would write to a string that no longer exists.
    std::string loaded;
    for (int arena = 0; arena < 3; ++arena) {
      std::string name = "Environment_" + std::to_string(arena);
      engine.scenes().Register(name, [&loaded, name] { loaded = name; });
    }
    PlayerPrefs::SetInt(PrefKeys::Env, env);
    LogCapture log;
    BuildController();
    engine.Step(0.01);
    EXPECT_EQ(loaded, expected) << env;
    EXPECT_EQ(log.Contains("playing arena 0"), expected != "Environment_2") << env;
    // The fallback also overwrites the stored arena with 0, while the valid choice 2 is kept.
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Env), env == 2 ? 2 : 0) << env;
    Object::Destroy(gc->gameObject());
    engine.Step(0.01);
  }
}

// With no controller in the scene the arena must stay passive and not start its cut-scene.
TEST_F(MatchWorld, AnArenaOnItsOwnHandsNothingOver) {
  BuildArena();
  engine.Step(0.01);
  EXPECT_FALSE(setup->StartCutscene->activeSelf());
}

}  // namespace
