// The player's monkey on a small physics stage: movement, turning, gravity, jumps, wall hanging.
#include <cmath>

#include "PlayerFixture.h"

namespace {

using MovementTest = PlayerStage;

struct StickCase {
  float horizontal, vertical;
  bool run;
  float speed;
};

TEST_F(MovementTest, HorizontalSpeedByStickAndRunKey) {
  const StickCase cases[] = {
      {0, 1, false, 5}, {1, 1, false, 5},  {-1, 0, false, 5}, {0.3f, 0, false, 5},
      {0, 1, true, 10}, {1, -1, true, 10}, {0, 0, false, 0},  {0, 0, true, 0},
  };
  TPMovementRB& m = Monkey({0, 0, 0});
  Frames(20);
  for (const auto& c : cases) {
    Stick(c.horizontal, c.vertical);
    input->SetKey(KeyCode::LeftShift, c.run);
    Frames(3);
    Vector3 v = Velocity(m);
    // Floor friction takes about 2 % off the set speed within the step.
    EXPECT_NEAR(glm::length(Vector2(v.x, v.z)), c.speed, c.speed * 0.03f + 1e-4f)
        << "stick " << c.horizontal << "," << c.vertical << " run " << c.run;
  }
}

TEST_F(MovementTest, ReleasingTheStickStopsAtOnceAndKeepsTheHeading) {
  TPMovementRB& m = Monkey({0, 0, 0});
  Stick(1, 0);
  Frames(60);
  float yaw = Yaw(m);
  EXPECT_NEAR(yaw, 90, 1);  // faced its travel, along +X
  Stick(0, 0);
  Frames(2);  // the sample reaches the body's next step
  Vector3 v = Velocity(m);
  EXPECT_NEAR(glm::length(Vector2(v.x, v.z)), 0, 1e-4);
  Frames(20);
  EXPECT_NEAR(Yaw(m), yaw, 1e-3);
}

TEST_F(MovementTest, MovesAndTurnsRelativeToTheCameraHeading) {
  camera->SetRotation(Quat::Euler(30, -90, 0));  // looking down and toward -X
  TPMovementRB& m = Monkey({0, 0, 0});
  Stick(0, 1);
  Frames(3);
  Vector3 v = Velocity(m);
  EXPECT_NEAR(v.x, -5, 0.15);
  EXPECT_NEAR(v.z, 0, 1e-3);
  // Turning eases in: 0.75 x 10 x 0.02 of the way each step.
  Quaternion before = m.transform().rotation();
  Frames(1);
  float firstStep = Quat::Angle(before, m.transform().rotation());
  EXPECT_GT(firstStep, 1);
  EXPECT_LT(firstStep, 20);
  Frames(80);
  EXPECT_NEAR(Yaw(m), 270, 1);
}

TEST_F(MovementTest, FirstPersonNeverTurnsTheBody) {
  TPMovementRB& m = Monkey({0, 0, 0});
  m.isFps = true;
  Stick(1, -1);
  Frames(50);
  EXPECT_NEAR(Quat::Angle(m.transform().rotation(), Quat::identity), 0, 1e-3);
  EXPECT_GT(glm::length(Velocity(m)), 4);
}

TEST_F(MovementTest, GravityIsTheAddedOneAndTheProbeFindsTheFloor) {
  TPMovementRB& m = Monkey({0, 3, 0});
  Frames(1);
  EXPECT_FALSE(m._isGrounded);
  Frames(10);  // 11 steps of 19.6 units/s^2
  EXPECT_NEAR(Velocity(m).y, -19.6f * 11 * Time::fixedDeltaTime(), 0.05);
  Frames(60);
  EXPECT_TRUE(m._isGrounded);
  EXPECT_NEAR(m.transform().position().y, 0, 0.06);
}

TEST_F(MovementTest, GroundJumpReachesTheJumpHeight) {
  TPMovementRB& m = Monkey({0, 0, 0});
  Frames(10);
  ASSERT_TRUE(m._isGrounded);
  float start = m.transform().position().y;
  input->Tap(KeyCode::Space);
  Frames(1);
  EXPECT_NEAR(Velocity(m).y, std::sqrt(78.4f), 1e-3);
  float top = start;
  for (int i = 0; i < 100; ++i) {
    Frames(1);
    top = std::max(top, m.transform().position().y);
  }
  EXPECT_NEAR(top - start, m._jumpHeight, 0.15);
  EXPECT_TRUE(m._isGrounded);
}

TEST_F(MovementTest, JumpInTheAirIsIgnored) {
  TPMovementRB& m = Monkey({0, 6, 0});
  Frames(10);
  float vy = Velocity(m).y;
  input->Tap(KeyCode::Space);
  Frames(1);
  EXPECT_LT(Velocity(m).y, vy);  // still falling faster, no lift
  EXPECT_FALSE(m._isWallHanging);
}

TEST_F(MovementTest, WallHangSlowsTheFallAndAWallJumpLeavesAtTwiceTheHeight) {
  Box("Wall", {0, 5, 0.9f}, {6, 10, 0.6f}, Layer::Wall);  // face at z = 0.6
  TPMovementRB& free = Monkey({5, 6, 0});                 // beside the wall, not at it
  TPMovementRB& m = Monkey({0, 6, 0});                    // facing the wall (+Z)
  Frames(25);
  EXPECT_TRUE(m._isWallHanging);
  EXPECT_FALSE(free._isWallHanging);
  EXPECT_GT(m.transform().position().y, free.transform().position().y + 1);
  EXPECT_GT(Velocity(m).y, -1);

  input->Tap(KeyCode::Space);
  Frames(1);
  EXPECT_NEAR(Velocity(m).y, std::sqrt(156.8f), 1e-3);
  EXPECT_NEAR(Yaw(m), 180, 1);  // a half turn away from the wall
}

}  // namespace
