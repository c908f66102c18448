// Spheres against boxes and capsules, and capsules against boxes, take a closed-form test; these
// cases sit on either side of faces, edges, caps and the inside, where a wrong closest point
// shows.
#include "PhysicsFixture.h"

#include "platform/physics/CapsuleCollider.h"

struct SphereCase {
  const char* name;
  Vector3 centre;
  float radius;
  bool hits;
};

class SphereContactTest : public PhysicsTest, public ::testing::WithParamInterface<SphereCase> {
 protected:
  // A 2 x 2 x 2 box turned 45 degrees about Y at the origin: its corners point along the axes,
  // 1.414 out, and its faces lie 1 from the centre along the diagonals.
  void TurnedBox() { Box("box", Vec3::zero, Vector3(2)).transform().SetRotation(Quat::Euler(0, 45, 0)); }
  // A capsule lying along X on a kinematic body (so a compound child): radius 0.5, ends of its
  // axis at x = +-1, centred at (0, 0, 10).
  void LyingCapsule() {
    GameObject& go = GameObject::Create("capsule");
    go.transform().SetPosition(Vector3(0, 0, 10));
    go.AddComponent<CapsuleCollider>(0.5f, 3.f, Vec3::zero, CapsuleCollider::X);
    Body(go).SetIsKinematic(true);
  }
};

TEST_P(SphereContactTest, TouchesExactlyWhereTheShapesOverlap) {
  const SphereCase& c = GetParam();
  TurnedBox();
  LyingCapsule();
  EXPECT_EQ(Physics::CheckSphere(c.centre, c.radius, Physics::AllLayers), c.hits);
  EXPECT_EQ(!Physics::OverlapSphere(c.centre, c.radius, Physics::AllLayers).empty(), c.hits);
}

INSTANTIATE_TEST_SUITE_P(Cases, SphereContactTest,
                         ::testing::Values(
                             // Box: in front of a face along the diagonal (the face is 1 away).
                             SphereCase{"BoxFaceClear", Vector3(0.92f, 0, 0.92f), 0.2f, false},    // 1.30 out: 0.10 gap
                             SphereCase{"BoxFaceTouching", Vector3(0.78f, 0, 0.78f), 0.2f, true},  // 1.10 out: 0.10 in
                             // Box: off a corner on the X axis (1.414 out); the axis-aligned bounds reach 1.414 too.
                             SphereCase{"BoxCornerClear", Vector3(1.75f, 0, 0), 0.25f, false},
                             SphereCase{"BoxCornerTouching", Vector3(1.55f, 0, 0), 0.25f, true},
                             // Box: inside its bounds past a corner, in front of a face 0.2 out.
                             SphereCase{"BoxNearCornerClear", Vector3(1.2f, 0, 0.5f), 0.15f, false},
                             SphereCase{"BoxNearCornerTouching", Vector3(1.2f, 0, 0.5f), 0.25f, true},
                             SphereCase{"BoxInside", Vector3(0.1f, 0.2f, 0), 0.05f, true},
                             SphereCase{"AboveTheBox", Vector3(0, 1.4f, 0), 0.3f, false},
                             // Capsule: beside its straight part, past a cap, and centred on its axis.
                             SphereCase{"CapsuleSideClear", Vector3(0.3f, 0.9f, 10), 0.3f, false},
                             SphereCase{"CapsuleSideTouching", Vector3(0.3f, 0.7f, 10), 0.3f, true},
                             SphereCase{"CapsuleCapClear", Vector3(1.95f, 0, 10), 0.3f, false},  // 0.95 past the end
                             SphereCase{"CapsuleCapTouching", Vector3(1.7f, 0.2f, 10), 0.3f, true},
                             // Capsule: inside its bounds off a cap (0.71 from the axis' end).
                             SphereCase{"CapsuleBoundsCornerClear", Vector3(1.5f, 0.5f, 10), 0.15f, false},
                             SphereCase{"CapsuleBoundsCornerTouching", Vector3(1.5f, 0.5f, 10), 0.25f, true},
                             SphereCase{"CapsuleOnItsAxis", Vector3(0.2f, 0, 10), 0.1f, true}),
                         [](const auto& c) { return std::string(c.param.name); });

// A capsule lying along X, dropped flat on the ground, rests on its side: its axis one radius up.
TEST_F(PhysicsTest, LyingCapsuleRestsOnItsSide) {
  Box("ground", Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
  GameObject& log = GameObject::Create("log");
  log.transform().SetPosition(Vector3(0, 1.5f, 0));
  log.AddComponent<CapsuleCollider>(0.25f, 2.f, Vec3::zero, CapsuleCollider::X);
  Body(log).SetFreezeRotation(true);
  Steps(100);
  EXPECT_NEAR(log.transform().position().y, 0.25f, 0.02f);
}

// An upright capsule thrown at a wall turned 45 degrees stops against it instead of passing.
TEST_F(PhysicsTest, CapsuleStopsAtATurnedWall) {
  Box("ground", Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
  Box("wall", Vector3(3, 1, 0), Vector3(0.4f, 2, 6)).transform().SetRotation(Quat::Euler(0, 45, 0));
  GameObject& mover = GameObject::Create("mover");
  mover.transform().SetPosition(Vector3(0, 0.6f, 0));
  mover.AddComponent<CapsuleCollider>(0.3f, 1.2f);
  Rigidbody& rb = Body(mover);
  rb.SetFreezeRotation(true);
  rb.SetVelocity(Vector3(4, 0, 0));
  Steps(100);
  // The wall's near face lies 0.2 from its centre line, which crosses y = 0.6 along x - z = 3.
  const Vector3 at = mover.transform().position();
  const float fromCentreLine = (3 - (at.x - at.z)) / std::sqrt(2.f);
  EXPECT_GT(fromCentreLine, 0.2f + 0.3f - 0.05f);
  EXPECT_LT(fromCentreLine, 0.2f + 0.3f + 0.3f);  // it did reach the wall
}
