/*
 * Checks how a transform's local pose and its ancestors combine into a world pose, and how the
 * world pose maps back. Objects are built under a live Engine, moved or reparented, and then read
 * again without stepping a frame, so changes must show at the next read. The expected values also
 * fix the axes: a yaw of 90 degrees turns forward to +X and right to -Z.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"

namespace {
// Compares by component with a small tolerance, since rotations leave rounding errors that an
// exact test would reject.
void ExpectNear(const Vector3& a, const Vector3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4);
  EXPECT_NEAR(a.y, b.y, 1e-4);
  EXPECT_NEAR(a.z, b.z, 1e-4);
}
}  // namespace

TEST(Transform, WorldPoseThroughARotatedScaledParent) {
  Engine engine;
  Transform& parent = GameObject::Create("p").transform();
  Transform& child = GameObject::Create("c").transform();
  parent.SetPosition({10, 0, 0});
  parent.SetRotation(Quat::Euler(0, 90, 0));  // forward turns to +X
  parent.SetLocalScale({2, 2, 2});
  ExpectNear(parent.forward(), Vec3::right);
  ExpectNear(parent.right(), Vec3::back);

  child.SetParent(&parent, false);
  child.SetLocalPosition({0, 0, 1});
  // The local offset of 1 is scaled to 2 and turned from +Z to +X, then added to the parent's 10,
  // which gives 12.
  ExpectNear(child.position(), {12, 0, 0});
  ExpectNear(parent.InverseTransformPoint(child.position()), {0, 0, 1});

  child.SetPosition({10, 4, 0});
  // The world offset of 4 is divided by the parent's scale of 2.
  ExpectNear(child.localPosition(), {0, 2, 0});
}

TEST(Transform, SetParentKeepsOrDropsTheWorldPose) {
  Engine engine;
  Transform& parent = GameObject::Create("p").transform();
  parent.SetPosition({5, 0, 0});
  Transform& a = GameObject::Create("a").transform();
  Transform& b = GameObject::Create("b").transform();
  a.SetPosition({1, 1, 1});
  b.SetPosition({1, 1, 1});
  a.SetParent(&parent, true);
  b.SetParent(&parent, false);
  ExpectNear(a.position(), {1, 1, 1});
  // Here (1, 1, 1) becomes the local position, so the parent's 5 is added to x.
  ExpectNear(b.position(), {6, 1, 1});
  EXPECT_EQ(parent.childCount(), 2);
  EXPECT_EQ(parent.Find("b"), &b);
  // Refuses to make a cycle.
  parent.SetParent(&a);
  EXPECT_EQ(parent.parent(), nullptr);
}

TEST(Transform, LookRotationAndEulerRoundTrip) {
  Engine engine;
  Transform& t = GameObject::Create("t").transform();
  t.LookAt({0, 0, -5});
  ExpectNear(t.forward(), Vec3::back);
  t.SetEulerAngles({10, 200, 0});
  ExpectNear(t.eulerAngles(), {10, 200, 0});
  t.SetForward(Vec3::zero);  // zero keeps the rotation instead of NaN
  ExpectNear(t.eulerAngles(), {10, 200, 0});
}

// World poses are kept between reads; a change of any ancestor or a new parent shows in the next.
TEST(Transform, ChildPoseFollowsAncestorsChangedAfterItWasRead) {
  Engine engine;
  Transform& grandparent = GameObject::Create("g").transform();
  Transform& parent = GameObject::Create("p").transform();
  Transform& child = GameObject::Create("c").transform();
  parent.SetParent(&grandparent, false);
  child.SetParent(&parent, false);
  child.SetLocalPosition({0, 0, 1});
  ExpectNear(child.position(), {0, 0, 1});

  parent.SetLocalPosition({1, 0, 0});
  ExpectNear(child.position(), {1, 0, 1});
  grandparent.SetRotation(Quat::Euler(0, 90, 0));
  // The turn takes the child's +Z offset to +X and its +X offset to -Z, so (1, 0, 1) becomes (1,
  // 0, -1).
  ExpectNear(child.position(), {1, 0, -1});
  ExpectNear(child.forward(), Vec3::right);
  grandparent.SetLocalScale({2, 2, 2});
  ExpectNear(child.position(), {2, 0, -2});

  Transform& other = GameObject::Create("o").transform();
  other.SetPosition({0, 5, 0});
  parent.SetParent(&other, false);
  // The new parent has neither the old rotation nor the scale, so the local sum (1, 0, 1) is only
  // raised by 5.
  ExpectNear(child.position(), {1, 5, 1});
  ExpectNear(child.forward(), Vec3::forward);
}
