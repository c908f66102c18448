/*
 * Runs NavMeshAgent through its life on a small baked world: placed on the mesh, sent somewhere,
 * stopped, warped, disabled, moved by other code and rebaked under. Most tests spawn an agent,
 * give it a destination, advance the engine by simulated time and then compare the object's
 * transform with where the agent should be. Movement happens while the engine steps, so a check
 * made straight after a call sees what that call did at once, and a check after RunFor sees the
 * walk.
 */
#include "NavFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavMeshAgent.h"

namespace {
class AgentTest : public NavTest {
 protected:
  // The position is set before the component is added because the agent takes its place on the
  // mesh as it is added. In the other order it would be placed from the object's initial position.
  NavMeshAgent& Spawn(const Vector3& at) {
    GameObject& go = GameObject::Create("monkey");
    go.transform().SetPosition(at);
    return go.AddComponent<NavMeshAgent>();
  }
};
}  // namespace

TEST(NavMeshAgentEmpty, NotOnTheMeshBeforeABake) {
  Engine engine;
  GameObject& go = GameObject::Create("monkey");
  auto& agent = go.AddComponent<NavMeshAgent>();
  EXPECT_FALSE(agent.isOnNavMesh());
  EXPECT_FALSE(agent.SetDestination({1, 0, 0}));
  EXPECT_FALSE(agent.Warp({0, 0, 0}));
  engine.RunFor(0.5);
  EXPECT_EQ(go.transform().position(), Vec3::zero);
  // A bake that comes later puts it on the mesh.
  engine.Service<NavigationService>().Bake(SplitFloorWithIsland());
  // One step is enough for an agent that was created before there was a mesh to find its place on
  // it.
  engine.Step(1.0 / 60);
  EXPECT_TRUE(agent.isOnNavMesh());
}

TEST_F(AgentTest, EnabledOnTheMeshItSnapsTheObjectOntoIt) {
  NavMeshAgent& agent = Spawn({-5, 0.8f, 3});
  EXPECT_TRUE(agent.isOnNavMesh());
  ExpectNear(agent.transform().position(), {-5, 0, 3}, 0.15f);
  EXPECT_FALSE(agent.hasPath());
  // Without a path, the destination reads as the agent's own position.
  ExpectNear(agent.destination(), agent.transform().position(), 1e-5f);
}

TEST_F(AgentTest, ReachesItsDestinationAroundTheWallWithinStoppingDistance) {
  NavMeshAgent& agent = Spawn({-5, 0, -5});
  agent.stoppingDistance = 0.5f;
  ASSERT_TRUE(agent.SetDestination({5, 0, -5}));
  EXPECT_TRUE(agent.hasPath());
  EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathComplete);
  // The straight line is 10 units but crosses the wall. Through the gap, which starts at z 6, each
  // half is about sqrt(5² + 11²) = 12.1, so the walk is about 24.
  EXPECT_GT(agent.remainingDistance(), 20.f);  // the way round through the gap
  float furthestNorth = -10;
  // Twelve simulated seconds in single steps, so that the furthest z on the way is recorded and
  // not just the final place.
  for (int i = 0; i < 60 * 12; ++i) {
    engine.Step(1.0 / 60);
    furthestNorth = std::max(furthestNorth, agent.transform().position().z);
  }
  float left = Vec3::Distance(agent.transform().position(), {5, 0, -5});
  EXPECT_LE(left, 0.5f + 0.05f);
  EXPECT_GE(left, 0.4f);  // it stopped short, as asked
  // The wall ends at z 6, so a larger z shows that the agent went round its end and not through
  // it.
  EXPECT_GT(furthestNorth, 6.f);
  EXPECT_EQ(agent.velocity(), Vec3::zero);
  EXPECT_LE(agent.remainingDistance(), 0.55f);
}

TEST_F(AgentTest, WalksAtItsSpeedAndFacesTheWayItGoes) {
  NavMeshAgent& agent = Spawn({-8, 0, -8});
  agent.speed = 2;
  // An acceleration this high makes the time to reach full speed negligible: 2 seconds at speed 2
  // cover 4 units, from z -8 to -4. The target is still 12 units away, so slowing down for arrival
  // does not affect the figures.
  agent.acceleration = 1000;
  ASSERT_TRUE(agent.SetDestination({-8, 0, 8}));
  engine.RunFor(2);
  EXPECT_NEAR(agent.transform().position().z, -4, 0.1f);
  EXPECT_NEAR(agent.velocity().z, 2, 0.15f);
  ExpectNear(agent.transform().forward(), Vec3::forward, 0.01f);
}

TEST_F(AgentTest, TargetOnAnUnconnectedIslandWalksToTheNearestEdge) {
  NavMeshAgent& agent = Spawn({5, 0, 0});
  ASSERT_TRUE(agent.SetDestination({35, 0, 0}));
  EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathPartial);
  engine.RunFor(5);
  // The floor ends at x 10 and the mesh stops an agent radius short of it, at about 9.6.
  ExpectNear(agent.transform().position(), {9.6f, 0, 0}, 0.3f);
  NavMeshPath path;
  ASSERT_TRUE(agent.CalculatePath({35, 0, 0}, path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
}

TEST_F(AgentTest, DisabledStaysPutOffTheMeshAndReEnabledSnapsToTheNearestPoint) {
  NavMeshAgent& agent = Spawn({-5, 0, -5});
  ASSERT_TRUE(agent.SetDestination({-5, 0, 5}));
  engine.RunFor(0.5);
  agent.SetEnabled(false);
  Vector3 held = agent.transform().position();
  EXPECT_FALSE(agent.isOnNavMesh());
  EXPECT_FALSE(agent.SetDestination({-5, 0, 5}));
  NavMeshPath path;
  EXPECT_FALSE(agent.CalculatePath({-5, 0, 5}, path));
  engine.RunFor(1);
  EXPECT_EQ(agent.transform().position(), held);

  // Jail and back: put somewhere near the mesh, then switched on.
  agent.transform().SetPosition({3, 1.2f, 11});
  // The object is at z 11, beyond the floor's edge at z 10, and 1.2 above it. Enabling pulls it to
  // the nearest mesh point, about z 9.6.
  agent.SetEnabled(true);
  EXPECT_TRUE(agent.isOnNavMesh());
  ExpectNear(agent.transform().position(), {3, 0, 9.6f}, 0.2f);
  EXPECT_FALSE(agent.hasPath()) << "the old destination is dropped";
  // Time passes once more to show that the agent does not set off for the destination it had
  // before it was disabled.
  engine.RunFor(1);
  ExpectNear(agent.transform().position(), {3, 0, 9.6f}, 0.2f);
}

TEST_F(AgentTest, InactiveObjectDoesNotMove) {
  NavMeshAgent& agent = Spawn({-5, 0, -5});
  ASSERT_TRUE(agent.SetDestination({-5, 0, 5}));
  agent.gameObject().SetActive(false);
  engine.RunFor(1);
  ExpectNear(agent.transform().position(), {-5, 0, -5}, 0.15f);
  EXPECT_FALSE(agent.isOnNavMesh());
}

TEST_F(AgentTest, WarpMovesOntoTheMeshOrRefuses) {
  NavMeshAgent& agent = Spawn({-5, 0, -5});
  ASSERT_TRUE(agent.SetDestination({-5, 0, 5}));
  ASSERT_TRUE(agent.Warp({35, 0.5f, 2}));
  ExpectNear(agent.transform().position(), {35, 0, 2}, 0.15f);
  EXPECT_FALSE(agent.hasPath());
  // A refused warp changes nothing: the agent keeps the place on the island that the first warp
  // gave it.
  EXPECT_FALSE(agent.Warp({100, 0, 100}));
  ExpectNear(agent.transform().position(), {35, 0, 2}, 0.15f);
  EXPECT_TRUE(agent.isOnNavMesh());
  engine.RunFor(1);
  ExpectNear(agent.transform().position(), {35, 0, 2}, 0.15f);
}

TEST_F(AgentTest, HoldsStillAtTimeScaleZeroAndWhenStopped) {
  NavMeshAgent& agent = Spawn({-5, 0, -5});
  ASSERT_TRUE(agent.SetDestination({-5, 0, 5}));
  Time::SetTimeScale(0);
  engine.RunFor(2);
  ExpectNear(agent.transform().position(), {-5, 0, -5}, 0.15f);
  Time::SetTimeScale(1);
  engine.RunFor(1);
  // Stopping keeps the path, so clearing the flag later is enough to finish the walk without
  // another SetDestination.
  agent.SetIsStopped(true);
  engine.RunFor(1);  // brakes to a halt
  Vector3 halted = agent.transform().position();
  EXPECT_EQ(agent.velocity(), Vec3::zero);
  engine.RunFor(1);
  EXPECT_EQ(agent.transform().position(), halted);
  EXPECT_TRUE(agent.hasPath());
  agent.SetIsStopped(false);
  engine.RunFor(5);
  ExpectNear(agent.transform().position(), {-5, 0, 5}, 0.15f);
}

TEST_F(AgentTest, FollowsMovesByOtherCodeOnTheMeshAndLetsGoOffIt) {
  NavMeshAgent& agent = Spawn({-5, 0, -5});
  ASSERT_TRUE(agent.SetDestination({-5, 0, 5}));
  engine.RunFor(0.5);
  // Pushed sideways on the floor: taken up, and the walk goes on from there.
  agent.transform().SetPosition({-7, 0, -2});
  engine.RunFor(6);
  ExpectNear(agent.transform().position(), {-5, 0, 5}, 0.15f);

  // Lifted far above the floor (a jump, a fall): off the mesh, left alone.
  ASSERT_TRUE(agent.SetDestination({-5, 0, -5}));
  // The destination is set before the lift and must outlast the time off the mesh, because no new
  // one is given after the landing.
  agent.transform().SetPosition({-5, 4, 5});
  engine.Step(1.0 / 60);
  EXPECT_FALSE(agent.isOnNavMesh());
  engine.RunFor(1);
  ExpectNear(agent.transform().position(), {-5, 4, 5}, 1e-5f);
  // Landed again: back on, and still heading where it was told.
  agent.transform().SetPosition({-5, 0.3f, 5});
  engine.RunFor(6);
  EXPECT_TRUE(agent.isOnNavMesh());
  ExpectNear(agent.transform().position(), {-5, 0, -5}, 0.15f);
}

TEST_F(AgentTest, ARebakeDropsThePathAndPlacesTheAgentOnTheNewMesh) {
  NavMeshAgent& agent = Spawn({36, 0, 0});
  ASSERT_TRUE(agent.SetDestination({39, 0, 0}));
  NavMeshGeometry islandOnly;
  islandOnly.AddBox({35, -1.5f, 0}, {10, 1, 10});  // a metre lower
  ASSERT_TRUE(nav().Bake(islandOnly));
  // The bake itself takes the agent off the mesh, and the next step puts it on the new one.
  EXPECT_FALSE(agent.isOnNavMesh());
  engine.Step(1.0 / 60);
  EXPECT_TRUE(agent.isOnNavMesh());
  EXPECT_FALSE(agent.hasPath());
  // The new top is at -1.5 + 0.5 = -1. The agent stood one unit above that, which is still near
  // enough to be placed.
  ExpectNear(agent.transform().position(), {36, -1, 0}, 0.15f);
}
