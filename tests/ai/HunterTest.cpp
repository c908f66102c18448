/*
 * Runs the hunter's state machine frame by frame on the AiWorld floors: idle first, then chase
 * when a runner-layer body is within the radius of 5 or search when nobody is, and back to idle
 * when the target is lost or the agent is switched off. The runners are bare bodies placed by
 * hand, so they do not move on their own. Time limits are checked shortly before and shortly after
 * they run out, which ties the run lengths to the wait and cool-down values given to MakeHunter.
 * The remaining tests cover the trace, the ground probe and the screams.
 */
#include <string>
#include <vector>

#include "AiWorld.h"
#include "game/MatchTrace.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"

namespace {

constexpr double kFrame = 1.0 / 60;

class HunterTest : public AiWorld {
 protected:
  State* state(AI_Manager& ai) const { return ai.currentState.get(); }
};

TEST_F(HunterTest, NeverDetectsDuringTheStartPhaseThenChasesWhatItSees) {
  AI_Manager& hunter = MakeHunter({0, 0, 0}, /*waitTime=*/1);
  GameObject& runner = MakeRunnerBody("runner0", {1, 0, 0});
  // The runner stands 1 unit away from the start, yet at 0.9 s of the 1 s wait it must still be
  // ignored; at 1.1 s the chase has begun.
  engine.RunFor(0.9, kFrame);
  EXPECT_EQ(state(hunter), hunter.idleState.get());
  EXPECT_FALSE(hunter.EnemyDetected);
  engine.RunFor(0.2, kFrame);
  EXPECT_EQ(state(hunter), hunter.chaseState.get());
  EXPECT_EQ(hunter.chaseState->currentEnemy.get(), &runner.transform());
}

TEST_F(HunterTest, DetectsTheNearestCharacterTiesToTheFirstFoundThroughWalls) {
  struct Case {
    const char* name;
    std::vector<Vector3> bodies;
    int expected;  // index into bodies, -1 for none
    bool wall;
  } cases[] = {
      {"nearer second", {{3, 0, 0}, {0, 0, 2}}, 1, false},
      {"tie keeps first", {{2, 0, 0}, {-2, 0, 0}}, 0, false},
      {"tie keeps first (mirrored)", {{0, 0, -2}, {0, 0, 2}}, 0, false},
      {"behind a wall", {{3, 0, 0}}, 0, true},
      {"out of radius", {{0, 0, 7}}, -1, false},
  };
  // The default wait of 1 s keeps this hunter idle during the five single frames of the loop, so
  // detection happens just where the test calls it.
  AI_Manager& hunter = MakeHunter({0, 0, 0});
  GameObject& earlier = GameObject::Create("found by an earlier detection");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Stands for an earlier result. A detection that finds nobody clears EnemyDetected but must
    // leave currentEnemy as it was, which the case outside the radius checks.
    hunter.currentEnemy = earlier.transform();
    std::vector<GameObject*> made;
    for (const Vector3& at : c.bodies) made.push_back(&MakeRunnerBody("body", at));
    GameObject* wall = nullptr;
    if (c.wall) {
      wall = &GameObject::Create("Wall");
      // The wall covers x 1.25 to 1.75, between the hunter at 0 and the body at 3, and must not
      // prevent detection.
      wall->transform().SetPosition({1.5f, 1, 0});
      wall->AddComponent<BoxCollider>(Vector3(0.5f, 2, 4));
    }
    hunter.DetectEnemy();
    EXPECT_EQ(hunter.EnemyDetected, c.expected >= 0);
    Transform* expected = c.expected >= 0 ? &made[c.expected]->transform() : &earlier.transform();
    EXPECT_EQ(hunter.currentEnemy.get(), expected);
    for (GameObject* go : made) Object::Destroy(*go);
    Object::Destroy(wall);
    // Lets the destroyed bodies leave the world, so they are not found in the next case.
    engine.Step(kFrame);
  }
}

TEST_F(HunterTest, WithoutWaitTimeSearchesOnItsFirstFrameWhenNobodyIsNear) {
  AI_Manager& hunter = MakeHunter({0, 0, 0}, /*waitTime=*/0);
  engine.Step(kFrame);
  EXPECT_EQ(state(hunter), hunter.searchState.get());
}

TEST_F(HunterTest, GivesUpOnlyAfterTheTargetStayedOutOfRadiusForTheCoolDown) {
  AI_Manager& hunter = MakeHunter({0, 0, 0}, /*waitTime=*/1, /*coolDownTime=*/2);
  GameObject& runner = MakeRunnerBody("runner0", {2, 0, 0});
  engine.RunFor(1.1, kFrame);
  ASSERT_EQ(state(hunter), hunter.chaseState.get());

  // Even from the edge of its own floor at x = 5 the hunter would be 9 units away, so walking
  // after the runner cannot bring it back within the radius of 5.
  runner.transform().SetPosition({14, 0, 0});  // across the gap, beyond the radius
  engine.RunFor(1.5, kFrame);
  EXPECT_EQ(state(hunter), hunter.chaseState.get());
  runner.transform().SetPosition(hunter.transform().position() + Vector3(0, 0, 1));
  engine.Step(kFrame);  // back within the radius: the full cool-down again
  EXPECT_FLOAT_EQ(hunter.chaseState->remainingTime, 2);
  runner.transform().SetPosition({14, 0, 0});
  // Without the reset the time away would be 1.5 + 1.8 = 3.3 s, well over the cool-down of 2.
  // Counted from the reset it is 1.8 s, still chasing, and then 2.2 s, given up.
  engine.RunFor(1.8, kFrame);
  EXPECT_EQ(state(hunter), hunter.chaseState.get());
  engine.RunFor(0.4, kFrame);
  EXPECT_EQ(state(hunter), hunter.idleState.get());
}

TEST_F(HunterTest, TheGiveUpTimerIsFrozenWhileAirborne) {
  AI_Manager& hunter = MakeHunter({0, 0, 0}, /*waitTime=*/0, /*coolDownTime=*/1);
  GameObject& runner = MakeRunnerBody("runner0", {2, 0, 0});
  engine.RunFor(0.3, kFrame);
  ASSERT_EQ(state(hunter), hunter.chaseState.get());
  // The hunter still stands on the floor, so the repeating check would set isGrounded back to
  // true; it has to be cancelled before the flag is forced.
  hunter.CancelInvoke("GroundCheck");
  hunter.isGrounded = false;
  runner.transform().SetPosition({14, 0, 0});
  // Three times the cool-down passes, and the remaining time must still be the full 1 s.
  engine.RunFor(3, kFrame);
  EXPECT_EQ(state(hunter), hunter.chaseState.get());
  EXPECT_FLOAT_EQ(hunter.chaseState->remainingTime, 1);
}

TEST_F(HunterTest, AnInactiveAgentIsForcedIntoIdleAndStaysThere) {
  AI_Manager& hunter = MakeHunter({0, 0, 0}, /*waitTime=*/0);
  MakeRunnerBody("runner0", {1, 0, 0});
  engine.Step(kFrame);
  ASSERT_EQ(state(hunter), hunter.chaseState.get());
  hunter.ai_isActive = false;
  engine.RunFor(3, kFrame);
  EXPECT_EQ(state(hunter), hunter.idleState.get());
  EXPECT_FLOAT_EQ(hunter.idleState->StartWait, 0);  // entered once, never run
}

TEST_F(HunterTest, ACaughtHunterStaysFreeAndUnmoved) {
  AI_Manager& hunter = MakeHunter({0, 0, 0});
  engine.RunFor(0.5, kFrame);
  Vector3 before = hunter.transform().position();
  hunter.Caught();
  engine.RunFor(1, kFrame);
  EXPECT_TRUE(hunter.agent->enabled());
  ExpectNear(hunter.transform().position(), before, 1e-3f);
}

TEST_F(HunterTest, EveryStateChangeGoesIntoTheTrace) {
  // Capturing starts before the hunter exists. The reference is read after the steps, when the
  // lines have been added.
  const auto& lines = MatchTrace::Get().CaptureLines();
  AI_Manager& hunter = MakeHunter({0, 0, 0}, /*waitTime=*/0);
  MakeRunnerBody("runner0", {1, 0, 0});
  engine.Step(kFrame);
  hunter.ai_isActive = false;
  engine.Step(kFrame);
  std::vector<std::string> ai;
  // Keeps just the state changes, so other events in the trace do not disturb the count.
  for (const std::string& line : lines)
    if (line.find("\"ev\":\"ai\"") != std::string::npos) ai.push_back(line);
  // One line for idle to chase and one for the forced return to idle; entering idle at the start
  // gives no line.
  ASSERT_EQ(ai.size(), 2u);
  for (const char* part : {"\"who\":\"hunter0\"", "\"state\":\"ChaseState\"", "\"from\":\"IdleState\""})
    EXPECT_NE(ai[0].find(part), std::string::npos) << part;
  EXPECT_NE(ai[1].find("\"state\":\"IdleState\""), std::string::npos);
}

TEST_F(HunterTest, TheBodyIsKinematicExactlyWhileTheProbeFindsGround) {
  AI_Manager& hunter = MakeHunter({0, 0, 0});
  engine.RunFor(0.3, kFrame);
  ASSERT_TRUE(hunter.isGrounded);
  EXPECT_TRUE(hunter.rb->isKinematic());
  // The agent is switched off first so that it does not steer the body while it is lifted and
  // falls.
  hunter.agent->SetEnabled(false);
  hunter.rb->SetPosition({0, 4, 0});
  // Long enough for the repeating probe to run once more, and too short for the body to drop 4
  // units back to the floor.
  engine.RunFor(0.26, kFrame);
  EXPECT_FALSE(hunter.isGrounded);
  EXPECT_FALSE(hunter.rb->isKinematic());
  engine.RunFor(3, kFrame);  // falls back onto the floor
  EXPECT_TRUE(hunter.isGrounded);
  EXPECT_TRUE(hunter.rb->isKinematic());
  EXPECT_LT(hunter.transform().position().y, 0.5f);
}

TEST_F(HunterTest, ScreamsAlternateOneIntervalApartStartingWithTheSecond) {
  auto backend = std::make_shared<RecordingAudioBackend>();
  // Replaces the audio output before the hunter is created, so its sounds are recorded from the
  // beginning.
  engine.Service<AudioSystem>().SetBackend(backend);
  AI_Manager& hunter = MakeHunter({0, 0, 0});
  hunter.MonkeyEffects = hunter.gameObject().AddComponent<AudioSource>();
  hunter.monkeyScream1 = AudioClip::Create("scream_a", 0.5f);
  hunter.monkeyScream2 = AudioClip::Create("scream_b", 0.5f);
  // The screams still come with the AI switched off, so their timer does not depend on the state
  // machine.
  hunter.ai_isActive = false;
  // The interval set by MakeAgent is 3 s: silence at 2.9 s, the first scream by 3.1 s and the next
  // by 6.1 s.
  engine.RunFor(2.9, kFrame);
  EXPECT_TRUE(backend->started().empty());
  engine.RunFor(0.2, kFrame);
  ASSERT_EQ(backend->started().size(), 1u);
  EXPECT_EQ(backend->started()[0].clip, hunter.monkeyScream2);
  engine.RunFor(3, kFrame);
  ASSERT_EQ(backend->started().size(), 2u);
  EXPECT_EQ(backend->started()[1].clip, hunter.monkeyScream1);
}

}  // namespace
