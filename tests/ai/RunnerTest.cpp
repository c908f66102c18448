/*
 * Steps runner agents through the engine and checks how they flee, carry a banana to its drop
 * point and go to jail when caught. The fixture adds a game controller, a jail and a reset point
 * to the two-floor world, and sets the shared controller pointer before a test makes its runner.
 * The tests stand in for the pick-up component and the catch trigger: they set the flee state's
 * fields by hand and call the controller's catch directly.
 */
#include <memory>
#include <vector>

#include "AiWorld.h"
#include "match/GameController.h"
#include "match/PickObj.h"

namespace {

constexpr double kFrame = 1.0 / 60;

class RunnerTest : public AiWorld {
 protected:
  void SetUp() override {
    AiWorld::SetUp();
    game = &GameObject::Create("GameController").AddComponent<GameController>();
    GameController::instance = game;
    jail = &GameObject::Create("Jail");
    // The jail stands on the far floor (x 9..19) and the reset point on the near one, so a
    // position check tells a jailed runner from a released one.
    jail->transform().SetPosition({14, 0, 3});
    reset = &GameObject::Create("Reset");
    reset->transform().SetPosition({-3, 0, -3});
    game->jailPoint = jail->transform();
    game->ResetPosition->push_back(reset->transform());
    engine.Step(kFrame);
  }

  PickObj& MakeBanana(const Vector3& at, bool picked = false) {
    GameObject& go = GameObject::Create("Banana");
    go.transform().SetPosition(at);
    auto& banana = go.AddComponent<PickObj>();
    banana.isPicked = picked;
    GameObject& drop = GameObject::Create("Drop");
    // The drop point lies 3 units along z from the banana, so reaching one is not reaching the
    // other.
    drop.transform().SetPosition(at + Vector3(0, 0, 3));
    banana.TargetPos = drop.transform();
    return banana;
  }

  // A hunter's touch as its catch trigger passes it on.
  void Touch(Component& runner) { game->Catch(GameObject::Create("hunter0"), runner.gameObject()); }

  GameController* game = nullptr;
  GameObject* jail = nullptr;
  GameObject* reset = nullptr;
};

TEST_F(RunnerTest, FleesOnItsFirstActiveFrameAndNeverLeavesWhileActive) {
  AI_Manager& runner = MakeRunner({0, 0, 0});
  // With a ten-second idle wait, a runner that idled first would not be fleeing after one frame.
  // The 600 frames below also last ten seconds.
  runner.idleState->waitTime = 10;
  engine.Step(kFrame);
  EXPECT_EQ(runner.currentState.get(), runner.fleeState.get());
  for (int frame = 0; frame < 600; ++frame) {
    engine.Step(kFrame);
    ASSERT_EQ(runner.currentState.get(), runner.fleeState.get()) << "frame " << frame;
  }
}

TEST_F(RunnerTest, CheckPickableObjectsDrawsAtMostHalfTheCandidates) {
  AI_Manager& runner = MakeRunner({0, 0, 0});
  FleeState& flee = *runner.fleeState;
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    flee.pickableObj.clear();
    // Every candidate is already picked, so each draw is a miss and the target stays unset.
    for (int i = 0; i < n; ++i) flee.pickableObj.push_back(MakeBanana({1, 0, 1}, true));
    flee.CheckPickableObjects();
    EXPECT_FALSE(flee.foundTarget);
    // Drawn candidates leave the list, and the draw is half rounded up: 5 candidates lose 3 and
    // keep 2, while a single one is drawn and leaves none.
    EXPECT_EQ(static_cast<int>(flee.pickableObj.size()), n - (n + 1) / 2);
  }
}

TEST_F(RunnerTest, HeadsForADrawnBananaThenForTheDropPointOfTheOneItCarries) {
  PickObj& banana = MakeBanana({3, 0, -3});
  game->pickableObjects.push_back(banana);
  AI_Manager& runner = MakeRunner({0, 0, 0});
  FleeState& flee = *runner.fleeState;
  engine.RunFor(0.2, kFrame);
  ASSERT_TRUE(flee.foundTarget);  // the first re-plan draws the only banana
  EXPECT_EQ(flee.targetObj.get(), &banana);
  flee.objectPicked = true;  // as the pick-up component reports a pick
  banana.isPicked = true;
  engine.RunFor(3, kFrame);
  ExpectNear(flee.TargetPos, banana.TargetPos->position(), 1e-4f);
  EXPECT_LT(Vec3::Distance(runner.transform().position(), banana.TargetPos->position()), 0.8f);
  flee.objectPicked = false;
  flee.RemovePickable(banana);
  EXPECT_FALSE(flee.foundTarget);
  EXPECT_TRUE(flee.pickableObj.empty());
}

TEST_F(RunnerTest, ACaughtRunnerIsJailedFiveSecondsThenReleasedWithWhatItCarries) {
  AI_Manager& runner = MakeRunner({0, 0, 0});
  GameObject& carried = GameObject::Create("Carried");
  carried.transform().SetParent(&runner.transform(), false);
  engine.RunFor(0.5, kFrame);
  Touch(runner);
  Touch(runner);  // a second hunter in the same step: one tag, one point
  EXPECT_EQ(game->chaserScore, 1);
  EXPECT_FALSE(runner.agent->enabled());
  ExpectNear(runner.transform().position(), jail->transform().position(), 1e-3f);
  engine.RunFor(4.9, kFrame);
  EXPECT_FALSE(runner.agent->enabled());
  // 4.9 s plus 0.2 s makes 5.1 s, just past the five-second term.
  engine.RunFor(0.2, kFrame);
  EXPECT_TRUE(runner.agent->enabled());
  EXPECT_LT(Vec3::Distance(runner.transform().position(), reset->transform().position()), 0.5f);
  EXPECT_EQ(carried.transform().parent(), &runner.transform());
  Touch(runner);  // free again: a new catch counts
  EXPECT_EQ(game->chaserScore, 2);
}

}  // namespace
