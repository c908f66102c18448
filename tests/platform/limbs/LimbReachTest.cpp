// The arm rig: reaching a target within reach, stretching toward one beyond it, driving bones.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/limbs/LimbReach.h"
#include "platform/limbs/TwoBoneIK.h"

namespace {
void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}
}  // namespace

TEST(TwoBoneIKTest, HandReachesAReachableGoalAndStretchesTowardAFarOne) {
  const Vector3 root(0, 1, 0);
  struct Case {
    Vector3 goal;
    bool reachable;
    Vector3 hand;
  };
  const Case cases[] = {
      {{0.5f, 1, 0.3f}, true, {0.5f, 1, 0.3f}},
      {{0, 1, 0.8f}, true, {0, 1, 0.8f}},    // exactly at full reach
      {{0, 1, 3}, false, {0, 1, 0.8f}},      // beyond: straight toward it at full length
      {{0, 1, 0.05f}, false, {0, 1, 0.1f}},  // too near: folded as far as the bones allow
  };
  for (const Case& c : cases) {
    TwoBoneSolution s = SolveTwoBone(root, 0.45f, 0.35f, c.goal, Vec3::down);
    EXPECT_EQ(s.reachable, c.reachable);
    ExpectNear(s.hand, c.hand);
    EXPECT_NEAR(glm::distance(root, s.elbow), 0.45f, 1e-4f);
    EXPECT_NEAR(glm::distance(s.elbow, s.hand), 0.35f, 1e-4f);
  }
  TwoBoneSolution bent = SolveTwoBone(root, 0.45f, 0.35f, {0, 1, 0.5f}, Vec3::down);
  EXPECT_LT(bent.elbow.y, root.y);  // bends toward the hint
}

TEST(LimbReachTest, DrivesTheArmBonesOntoTheTargetEachFrame) {
  Engine engine;
  GameObject& shoulder = GameObject::Create("shoulder");
  shoulder.transform().SetPosition({0, 1.2f, 0});
  GameObject& elbow = GameObject::Create("elbow");
  elbow.transform().SetParent(&shoulder.transform(), false);
  elbow.transform().SetLocalPosition({0, -0.3f, 0});
  GameObject& hand = GameObject::Create("hand");
  hand.transform().SetParent(&elbow.transform(), false);
  hand.transform().SetLocalPosition({0, -0.3f, 0});
  GameObject& target = GameObject::Create("target");
  target.transform().SetPosition({0.2f, 0.8f, 0.3f});

  auto& arm = shoulder.AddComponent<LimbReach>();
  arm.hand = hand.transform();
  arm.target = target.transform();
  engine.Step(1.0 / 60);
  EXPECT_FLOAT_EQ(arm.upperArmLength, 0.3f);
  EXPECT_TRUE(arm.reachable());
  ExpectNear(hand.transform().position(), target.transform().position());

  target.transform().SetPosition({0, 1.2f, 2});  // out of reach: stretched toward it
  engine.Step(1.0 / 60);
  EXPECT_FALSE(arm.reachable());
  ExpectNear(hand.transform().position(), {0, 1.2f, 0.6f});
  ExpectNear(arm.handPosition(), {0, 1.2f, 0.6f});
}
