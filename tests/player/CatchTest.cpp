// Being caught: a runner sits in jail 5 s of game time, locked, then reappears at a reset point.
#include "PlayerFixture.h"

#include "match/CharacterTrigger.h"
#include "match/GameController.h"
#include "match/UI_Manager.h"
#include "platform/physics/SphereCollider.h"

namespace {

// Adds what a catch acts on to the player stage: the score keeper, the jail, the list of reset
// points and two UI objects. Both UI objects start hidden, so a test that finds them active knows
// the catch showed them.
class CatchTest : public PlayerStage {
 protected:
  CatchTest() {
    GameObject& ui = GameObject::Create("UI");
    hitEffect = &GameObject::Create("hitEffect");
    jailedPanel = &GameObject::Create("jailedPanel");
    hitEffect->SetActive(false);
    jailedPanel->SetActive(false);
    auto& manager = ui.AddComponent<UI_Manager>();
    manager.hitEffect = hitEffect;
    manager.jailedPanel = jailedPanel;
    game = &GameObject::Create("Game").AddComponent<GameController>();
    game->jailPoint = Point("Jail", {20, 0, 20});
    // Starts empty; a test adds its reset points before the touch, as the release puts the runner
    // at one of them.
    game->ResetPosition = std::make_shared<std::vector<Ref<Transform>>>();
  }

  Transform& Point(const char* name, const Vector3& at) {
    GameObject& go = GameObject::Create(name);
    go.transform().SetPosition(at);
    return go.transform();
  }

  // A hunter's touch as its catch trigger passes it on.
  void Touch(Component& runner) { game->Catch(GameObject::Create("hunter0"), runner.gameObject()); }

  GameController* game = nullptr;
  GameObject* hitEffect = nullptr;
  GameObject* jailedPanel = nullptr;
};

TEST_F(CatchTest, RunnerSitsInJailFiveSecondsThenReappearsAtAResetPoint) {
  game->ResetPosition->push_back(Point("Reset", {-10, 0, 5}));
  TPMovementRB& m = Monkey({0, 0, 0});
  // Running along +X turns the body away from its starting rotation, so the identity check after
  // the touch shows that the catch resets the facing too.
  Stick(1, 0);
  Frames(30);
  Stick(0, 0);
  Frames(2);
  Touch(m);
  Stick(1, 0);
  // No frame has run since the touch: score, panels, lock and the move to jail all happen within
  // the call.
  EXPECT_EQ(game->chaserScore, 1);
  EXPECT_TRUE(hitEffect->activeSelf());
  EXPECT_TRUE(jailedPanel->activeSelf());
  EXPECT_FALSE(m.isControlable);
  EXPECT_EQ(m.transform().position(), Vector3(20, 0, 20));
  EXPECT_NEAR(Quat::Angle(m.transform().rotation(), Quat::identity), 0, 1e-3);

  Frames(240);  // 4.8 s: locked, the stick moves nothing
  EXPECT_LT(Vec3::Distance(m.transform().position(), {20, 0, 20}), 0.1f);
  EXPECT_TRUE(jailedPanel->activeSelf());

  // Centred before the release, because at 5 units a second a held stick could carry the freed
  // runner off the reset point before it is measured.
  Stick(0, 0);
  Time::SetTimeScale(0);  // paused: the jail clock holds
  engine.RunFor(3, 0.02);
  EXPECT_FALSE(m.isControlable);
  Time::SetTimeScale(1);

  // 4.8 s had counted before the pause and these 15 steps add 0.3 s, which makes 5.1 s. The 3 s
  // spent paused must not count.
  Frames(15);
  EXPECT_TRUE(m.isControlable);
  EXPECT_FALSE(jailedPanel->activeSelf());
  EXPECT_LT(Vec3::Distance(m.transform().position(), {-10, 0, 5}), 0.5f);
  EXPECT_NEAR(Quat::Angle(m.transform().rotation(), Quat::identity), 0, 1e-3);
}

TEST_F(CatchTest, SecondTouchInJailScoresNothing) {
  game->ResetPosition->push_back(Point("Reset", {-10, 0, 5}));
  TPMovementRB& m = Monkey({0, 0, 0});
  Frames(5);
  Touch(m);
  Touch(m);  // two hunters in one step
  Frames(100);
  // This touch comes 2 s into the sentence. If it restarted the clock, release would come at 7 s
  // and the check at 5.2 s would fail.
  Touch(m);  // a touch in jail
  EXPECT_EQ(game->chaserScore, 1);
  Frames(160);  // 5.2 s after the first catch
  EXPECT_TRUE(m.isControlable);
  EXPECT_FALSE(jailedPanel->activeSelf());
}

// Two hunters reaching the runner in the same physics step: both triggers report, one point.
TEST_F(CatchTest, TwoHuntersInOneStepScoreOnce) {
  game->ResetPosition->push_back(Point("Reset", {-10, 0, 5}));
  TPMovementRB& hunter = Monkey({10, 0, -10}, true);
  TPMovementRB& runner = Monkey({0, 0, 0});
  std::vector<GameObject*> triggers;
  // The triggers start 8 units to either side, clear of the runner, and are later moved onto it
  // together so that both overlaps begin in the same step.
  for (float x : {-8.f, 8.f}) {
    GameObject& t = GameObject::Create("CatchTrigger");
    t.layer = Layer::Trigger;
    t.transform().SetPosition({x, 0.8f, 0});
    t.AddComponent<SphereCollider>(0.6f).SetIsTrigger(true);
    auto& c = t.AddComponent<CharacterTrigger>();
    c.controller = hunter;
    triggers.push_back(&t);
  }
  Frames(5);
  triggers[0]->transform().SetPosition({-0.5f, 0.8f, 0});
  triggers[1]->transform().SetPosition({0.5f, 0.8f, 0});
  Frames(2);
  EXPECT_FALSE(runner.isControlable);
  EXPECT_EQ(game->chaserScore, 1);
}

TEST_F(CatchTest, CaughtHunterDoesNothing) {
  game->ResetPosition->push_back(Point("Reset", {-10, 0, 5}));
  TPMovementRB& m = Monkey({0, 0, 0}, true);
  Frames(5);
  Vector3 at = m.transform().position();
  Touch(m);
  Frames(5);
  EXPECT_EQ(game->chaserScore, 0);
  EXPECT_TRUE(m.isControlable);
  EXPECT_FALSE(hitEffect->activeSelf());
  EXPECT_FALSE(jailedPanel->activeSelf());
  // Still where it stood, so not moved to the jail at (20, 0, 20).
  EXPECT_LT(Vec3::Distance(m.transform().position(), at), 0.01f);
}

TEST_F(CatchTest, ReleaseGoesToOneOfTheResetPoints) {
  const Vector3 points[] = {{-10, 0, 5}, {10, 0, -5}, {0, 0, 15}};
  for (const auto& p : points) game->ResetPosition->push_back(Point("Reset", p));
  TPMovementRB& m = Monkey({0, 0, 0});
  for (int round = 0; round < 4; ++round) {
    Frames(5);
    Touch(m);
    // 251 steps of 0.02 s are 5.02 s, just past the sentence.
    Frames(251);
    ASSERT_TRUE(m.isControlable);
    // Which point is chosen is left open; the runner has to be within half a unit of one of them,
    // and they lie much further apart than that.
    float nearest = 1e9f;
    for (const auto& p : points) nearest = std::min(nearest, Vec3::Distance(m.transform().position(), p));
    EXPECT_LT(nearest, 0.5f);
  }
}

}  // namespace
