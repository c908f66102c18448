/*
 * Moves an agent across the 4-unit gap between the two AiWorld floors and back, and checks the
 * path, the landing and the refusal. SetUp puts the target on the far floor, so the near edge is
 * the first take-off point. A test calls WalkToEdge before PerformJump, because the walk sets
 * JumpStartPoint and brings the agent there, and then runs the engine for the length of the
 * flight.
 */
#include "AiWorld.h"
#include "ai/AgentJumpToTarget.h"
#include "ai/ReturnNavmeshInfo.h"
#include "platform/core/Debug.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Rigidbody.h"

namespace {

// The jump gets this prefab as its DummyAgent; the landing test checks that _dummyAgent holds
// nothing once the flight is over.
Prefab Probe() {
  return Prefab("Probe", [](GameObject& root) {
    root.AddComponent<NavMeshAgent>();
    root.AddComponent<ReturnNavmeshInfo>();
  });
}

class JumpTest : public AiWorld {
 protected:
  void SetUp() override {
    AiWorld::SetUp();
    target = &GameObject::Create("Target");
    target->transform().SetPosition({14, 0, 0});
    GameObject& mascot = GameObject::Create("Mascot");
    agent = &mascot.AddComponent<NavMeshAgent>();
    body = &mascot.AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    jump = &mascot.AddComponent<AgentJumpToTarget>();
    jump->agent = agent;
    jump->body = body;
    jump->Target = target;
    jump->DummyAgent = Probe();
    jump->AddToJumpHeight = 1;
    // Gives the new components a first frame before a test calls them.
    engine.Step(1.0 / 60);
  }

  Vector3 position() const { return jump->transform().position(); }
  void WalkToEdge() {
    jump->GetStartPointAndMoveToPosition();
    // A fixed time that has to outlast the walk; it does not itself check that the edge was
    // reached.
    engine.RunFor(4);
  }

  GameObject* target = nullptr;
  NavMeshAgent* agent = nullptr;
  Rigidbody* body = nullptr;
  AgentJumpToTarget* jump = nullptr;
};

TEST_F(JumpTest, WalksToTheNearestEdgeOfItsOwnRegionAndStops) {
  WalkToEdge();
  // The near floor ends at x = 5, so the start point has to lie within the last unit before the
  // gap.
  EXPECT_GT(jump->JumpStartPoint.x, 4.f);
  EXPECT_LT(jump->JumpStartPoint.x, 5.f);
  EXPECT_FALSE(jump->checkForStartPointReached);
  EXPECT_TRUE(agent->isStopped());
  ExpectNear(position(), jump->JumpStartPoint, jump->ReachedStartPointDistance);
}

TEST_F(JumpTest, LandsOnTheOtherRegionAndRestoresTheBody) {
  // The flight forces the body kinematic, so both starting values are tried to show that landing
  // restores the earlier one and does not simply set true.
  for (bool kinematic : {true, false}) {
    SCOPED_TRACE(kinematic);
    body->SetIsKinematic(kinematic);
    WalkToEdge();
    jump->PerformJump();
    EXPECT_FALSE(agent->enabled());
    EXPECT_TRUE(body->isKinematic());
    // The extra 0.2 s leaves room for the landing steps after the flight time itself.
    engine.RunFor(jump->JumpTime + 0.2f);
    EXPECT_GT(jump->JumpEndPoint.x, 9.f);
    ExpectNear(position(), jump->JumpEndPoint, 0.3f);
    EXPECT_TRUE(agent->enabled());
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_EQ(body->isKinematic(), kinematic);
    EXPECT_FALSE(jump->_dummyAgent);
    // Back again for the next case.
    target->transform().SetPosition({0, 0, 0});
    WalkToEdge();
    jump->PerformJump();
    engine.RunFor(jump->JumpTime + 0.2f);
    EXPECT_LT(position().x, 5.f);
    target->transform().SetPosition({14, 0, 0});
  }
}

TEST_F(JumpTest, ApexIsRaisedByTheAgentHeightAboveTheMidpoint) {
  WalkToEdge();
  jump->PerformJump();
  ASSERT_EQ(jump->Path.size(), 3u);
  Vector3 mid = (jump->JumpStartPoint + jump->JumpEndPoint) * 0.5f;
  // The middle point is the midpoint of start and end raised by the agent's height plus
  // AddToJumpHeight, which is 1 here: an agent of height 2 would pass 3 above the midpoint.
  ExpectNear(jump->Path[1], mid + Vector3(0, agent->height + jump->AddToJumpHeight, 0), 1e-4f);
}

TEST_F(JumpTest, RefusesBeyondTheMaximumDistanceAndJumpsAtExactlyIt) {
  WalkToEdge();
  Vector3 before = position();
  // The gap alone is 4 units wide, so a limit of 1 must refuse the jump.
  jump->MaxJumpableDistance = 1;
  {
    LogCapture log;
    jump->PerformJump();
    EXPECT_TRUE(log.Contains("Too far to jump"));
  }
  engine.RunFor(1);
  ExpectNear(position(), before, 1e-3f);
  EXPECT_TRUE(agent->enabled());

  // Setting the limit to the measured distance itself shows that the comparison includes the
  // limit.
  jump->MaxJumpableDistance = jump->JumpDistance;
  jump->PerformJump();
  engine.RunFor(1);
  EXPECT_GT(position().x, 9.f);
}

TEST_F(JumpTest, ASecondJumpFliesOnlyItsOwnThreePoints) {
  WalkToEdge();
  jump->PerformJump();
  engine.RunFor(1);
  target->transform().SetPosition({0, 0, 0});
  WalkToEdge();
  Vector3 secondStart = jump->JumpStartPoint;
  jump->PerformJump();
  // Three points and not six: the path of the first jump must be gone before the second is filled
  // in.
  ASSERT_EQ(jump->Path.size(), 3u);
  ExpectNear(jump->Path.front(), secondStart, 1e-4f);
  // The flight heads back toward the near floor all the way: it never revisits the first arc.
  float previousX = position().x;
  // Sixty steps are one second of flight. A leftover point of the first arc would pull x upwards
  // again at some frame.
  for (int frame = 0; frame < 60; ++frame) {
    engine.Step(1.0 / 60);
    EXPECT_LE(position().x, previousX + 1e-3f) << "frame " << frame;
    previousX = position().x;
  }
  EXPECT_LT(position().x, 5.f);
}

}  // namespace
