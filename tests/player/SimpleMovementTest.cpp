// The force-driven controller: speed cap, drive direction, the held jump key with its cool-down.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "player/PlayerMovement.h"

namespace {

class SimpleMovementTest : public ::testing::Test {
 protected:
  SimpleMovementTest() : input(std::make_shared<ScriptedInput>()) {
    Input::AddSource(input);
    GameObject& floor = GameObject::Create("Floor");
    floor.layer = Layer::Ground;
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<BoxCollider>(Vector3(80, 1, 80));
  }

  // The body's centre is its position, a capsule of playerHeight standing on the floor.
  PlayerMovement& Character() {
    GameObject& go = GameObject::Create("player");
    go.transform().SetPosition({0, 1, 0});
    go.AddComponent<Rigidbody>();
    go.AddComponent<CapsuleCollider>(0.4f, 2.f);
    auto& m = go.AddComponent<PlayerMovement>();
    m.moveSpeed = 6;
    m.groundDrag = 5;
    m.jumpForce = 8;
    m.jumpCooldown = 0.5f;
    m.airMultiplier = 0.4f;
    m.playerHeight = 2;
    m.whatIsGround = LayerMask::GetMask("Ground");
    m.orientation = go.transform();
    return m;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(Time::fixedDeltaTime());
  }

  Engine engine;
  std::shared_ptr<ScriptedInput> input;
};

TEST_F(SimpleMovementTest, DiagonalDrivesAsHardAsStraightAndTheCapHolds) {
  PlayerMovement& m = Character();
  Frames(10);
  ASSERT_TRUE(m.grounded);
  EXPECT_TRUE(m.rb->freezeRotation());
  input->SetAxis("Horizontal", 1);
  input->SetAxis("Vertical", 1);
  Frames(150);
  Vector3 v = m.rb->velocity();
  float flat = glm::length(Vector2(v.x, v.z));
  EXPECT_LE(flat, m.moveSpeed + 0.7f);  // capped each frame, then one step of drive
  EXPECT_GT(flat, m.moveSpeed * 0.8f);
  EXPECT_NEAR(v.x, v.z, 0.05);
}

TEST_F(SimpleMovementTest, HeldJumpKeyJumpsAgainOnlyAfterTheCooldown) {
  PlayerMovement& m = Character();
  Frames(10);
  input->SetKey(KeyCode::Space, true);
  int jumps = 0;
  bool wasReady = m.readyToJump;
  for (int i = 0; i < 150; ++i) {  // 3 s
    Frames(1);
    if (wasReady && !m.readyToJump) ++jumps;
    wasReady = m.readyToJump;
  }
  // A jump every cool-down at most, and only from the ground: the flight is longer than 0.5 s.
  EXPECT_GE(jumps, 2);
  EXPECT_LE(jumps, 6);
  EXPECT_EQ(m.rb->drag(), m.grounded ? m.groundDrag : 0);
}

}  // namespace
