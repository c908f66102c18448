// Rigid bodies: velocity, gravity, force modes, the kinematic switch and transform sync.
#include "PhysicsFixture.h"

#include "platform/physics/CapsuleCollider.h"

namespace {
// Compares by distance, so `tol` bounds the error of the whole vector and not of each axis.
void ExpectNear(const Vector3& a, const Vector3& b, float tol) {
  EXPECT_LE(glm::distance(a, b), tol) << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y
                                      << ", " << b.z << ")";
}
}  // namespace

// A velocity set once must carry on unchanged: 50 steps of 0.02 s make one second, so (1, 2, 3)
// plus (2, 0, -1) gives (3, 2, 2).
TEST_F(PhysicsTest, SetVelocityWithoutGravityMovesTheExpectedDistance) {
  GameObject& go = Ball("ball", Vector3(1, 2, 3), 0.5f);
  Rigidbody& rb = Body(go, 1, false);
  rb.SetVelocity(Vector3(2, 0, -1));
  Steps(50);  // one second
  ExpectNear(go.transform().position(), Vector3(3, 2, 2), 1e-4f);
  ExpectNear(rb.velocity(), Vector3(2, 0, -1), 1e-5f);
}

TEST_F(PhysicsTest, GravityFallOverOneSecond) {
  GameObject& go = Ball("ball", Vec3::zero, 0.5f);
  Body(go);
  Steps(50);
  // The exact fall is 4.905. Stepping adds gravity to the velocity before moving, which lands
  // about 0.1 lower: 9.81 * 0.02 * 0.02 * (1 + 2 + ... + 50) = 5.003. The tolerance of 0.15 leaves
  // room for that.
  EXPECT_NEAR(go.transform().position().y, -0.5f * 9.81f, 0.15f);
  EXPECT_NEAR(go.GetComponent<Rigidbody>()->velocity().y, -9.81f, 1e-3f);
}

struct ForceCase {
  const char* name;
  ForceMode mode;
  float expectedSpeed;  // after one 0.02 s step on a 2 kg body pushed with 10 along x
};

class ForceModeTest : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

// The first step shows how the mode turns the push into speed, the second that nothing of it is
// left over. Gravity is off, so x changes through the push alone.
TEST_P(ForceModeTest, ChangesVelocityByItsRule) {
  Rigidbody& rb = Body(Ball("ball", Vec3::zero, 0.5f), 2, false);
  rb.AddForce(Vector3(10, 0, 0), GetParam().mode);
  Steps(1);
  EXPECT_NEAR(rb.velocity().x, GetParam().expectedSpeed, 1e-5f);
  Steps(1);  // continuous modes last one step only
  EXPECT_NEAR(rb.velocity().x, GetParam().expectedSpeed, 1e-5f);
}

// With a push of 10, a mass of 2 and a step of 0.02 s the speeds are 0.1, 0.2, 5 and 10. No two
// are equal, so a mode that wrongly used or left out the mass or the step would miss its number.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ForceCase{"Force", ForceMode::Force, 10.f / 2 * 0.02f},
                                           ForceCase{"Acceleration", ForceMode::Acceleration, 10.f * 0.02f},
                                           ForceCase{"Impulse", ForceMode::Impulse, 10.f / 2},
                                           ForceCase{"VelocityChange", ForceMode::VelocityChange, 10.f}),
                         [](const auto& p) { return std::string(p.param.name); });

// Ten steps of falling give the body a speed of about 1.96 before the switch, so the test can tell
// whether that speed is dropped or comes back later.
TEST_F(PhysicsTest, KinematicSwitchKeepsThePoseBothWays) {
  GameObject& go = Ball("ball", Vector3(0, 10, 0), 0.5f);
  go.transform().SetRotation(Quat::Euler(0, 30, 0));
  Rigidbody& rb = Body(go);
  Steps(10);
  const Vector3 atSwitch = go.transform().position();
  ASSERT_LT(atSwitch.y, 10.f);
  rb.SetIsKinematic(true);
  Steps(10);
  ExpectNear(go.transform().position(), atSwitch, 1e-6f);
  EXPECT_EQ(rb.velocity(), Vec3::zero);
  rb.SetIsKinematic(false);
  ExpectNear(go.transform().position(), atSwitch, 1e-6f);
  EXPECT_LT(Quat::Angle(go.transform().rotation(), Quat::Euler(0, 30, 0)), 0.01f);
  Steps(1);  // falls again from rest
  // From rest one step drops 0.0039. Had the old speed of about 1.96 survived the switch, the drop
  // would be near 0.043, far outside the tolerance.
  EXPECT_NEAR(go.transform().position().y, atSwitch.y - 9.81f * 0.02f * 0.02f, 1e-4f);
}

// Moving the transform teleports a kinematic body; MovePosition makes it travel with speed.
class KinematicPushTest : public PhysicsTest, public ::testing::WithParamInterface<bool> {};

// The pusher covers 40 * 0.05 = 2 units, from x = -2 to 0, and ends where the crate began. Both
// boxes are 1 wide, so the crate is clear of it only from x = 1. The lower bounds differ because a
// teleported pusher has no speed to hand on: the crate may still overlap it by up to 0.4, against
// 0.05 when it travels.
TEST_P(KinematicPushTest, KinematicBodyFollowsItsTransformAndPushesDynamicOnes) {
  const bool travel = GetParam();
  Box("ground", Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
  GameObject& pusher = Box("pusher", Vector3(-2, 0.5f, 0), Vector3(1));
  Rigidbody& rb = Body(pusher);
  rb.SetIsKinematic(true);
  GameObject& crate = Box("crate", Vector3(0, 0.5f, 0), Vector3(1));
  Body(crate);
  // Lets the crate settle on the ground before the pusher reaches it.
  Steps(5);
  for (int i = 0; i < 40; ++i) {
    // Starts from the pose the last step left, so in the travelling case each MovePosition must
    // have reached the transform by the end of its step.
    Vector3 next = pusher.transform().position() + Vector3(0.05f, 0, 0);
    if (travel)
      rb.MovePosition(next);
    else
      pusher.transform().SetPosition(next);
    Steps(1);
  }
  EXPECT_NEAR(pusher.transform().position().x, 0.f, 1e-4f);
  // Pushed out of the way: by overlap recovery alone, or ahead of a travelling pusher.
  EXPECT_GT(crate.transform().position().x, travel ? 0.95f : 0.6f);
}

INSTANTIATE_TEST_SUITE_P(Moves, KinematicPushTest, ::testing::Bool());

TEST_F(PhysicsTest, TeleportingADynamicBodyByItsTransformKeepsItsVelocity) {
  GameObject& go = Ball("ball", Vec3::zero, 0.5f);
  Rigidbody& rb = Body(go, 1, false);
  rb.SetVelocity(Vector3(1, 0, 0));
  Steps(5);
  go.transform().SetPosition(Vector3(0, 5, 0));
  Steps(5);
  // The first five steps move the ball to x = 0.1, which the teleport discards. The next five add
  // 0.1 again from x = 0, and this happens only if the velocity outlived the move.
  ExpectNear(go.transform().position(), Vector3(0.1f, 5, 0), 1e-4f);
}

// The capsule is 1.2 high and centred 0.6 above the object's origin, so its lowest point is the
// origin and the resting height is y = 0. The rotation is compared exactly: frozen means no drift
// at all, not just little.
TEST_F(PhysicsTest, CapsuleWithFrozenRotationRestsOnTheGround) {
  Box("ground", Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
  GameObject& monkey = GameObject::Create("monkey");
  monkey.transform().SetPosition(Vector3(0, 2, 0));
  monkey.transform().SetRotation(Quat::Euler(0, 45, 0));
  monkey.AddComponent<CapsuleCollider>(0.3f, 1.2f, Vector3(0, 0.6f, 0));
  Rigidbody& rb = Body(monkey);
  rb.SetFreezeRotation(true);
  rb.SetVelocity(Vector3(1, 0, 0));  // sideways while falling: must not tip it
  Steps(150);
  EXPECT_NEAR(monkey.transform().position().y, 0.f, 0.05f);
  EXPECT_EQ(monkey.transform().rotation(), Quat::Euler(0, 45, 0));
  EXPECT_EQ(rb.GetComponent<CapsuleCollider>()->attachedRigidbody(), &rb);
}

TEST_F(PhysicsTest, DragSlowsTheBodyEachStep) {
  Rigidbody& rb = Body(Ball("ball", Vec3::zero, 0.5f), 1, false);
  rb.SetDrag(5);
  rb.SetVelocity(Vector3(1, 0, 0));
  Steps(2);
  // Each step divides the speed by 1 + drag * step = 1 + 5 * 0.02 = 1.1, so two steps leave 1 /
  // 1.21, about 0.826.
  EXPECT_NEAR(rb.velocity().x, 1.f / (1.1f * 1.1f), 1e-5f);
}

// Gravity is on and the push would carry the crate 20 units up in ten steps, so staying at exactly
// zero shows that neither acts. The collider has no body any more but must still answer queries.
TEST_F(PhysicsTest, ABodyOutOfTheWorldIgnoresForcesAndItsCollidersTurnStatic) {
  GameObject& go = Box("crate", Vec3::zero, Vector3(1));
  Rigidbody& rb = Body(go);
  rb.SetEnabled(false);
  rb.AddForce(Vector3(0, 100, 0), ForceMode::VelocityChange);
  Steps(10);
  EXPECT_EQ(go.transform().position(), Vec3::zero);
  EXPECT_EQ(go.GetComponent<Collider>()->attachedRigidbody(), nullptr);
  EXPECT_TRUE(Physics::CheckSphere(Vec3::zero, 0.1f));
}

TEST_F(PhysicsTest, MoreTouchingPairsThanTheContactPoolsHoldStillPushApart) {
  // 40 overlapping balls make 780 touching pairs, past the world's pools of 512.
  std::vector<GameObject*> balls;
  // The outermost centres are 3.9 apart and the radii add up to 10, so every ball overlaps every
  // other one.
  for (int i = 0; i < 40; ++i) {
    balls.push_back(&Ball("ball" + std::to_string(i), Vector3(0.1f * i, 0, 0), 5));
    Body(*balls.back(), 1, false);
  }
  Steps(25);
  const float span = balls.back()->transform().position().x - balls.front()->transform().position().x;
  EXPECT_GT(span, 3.9f * 2);  // from 3.9
}
