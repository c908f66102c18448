#pragma once
// A small world for the navigation tests: a 20 x 20 floor (top at y 0) split by a wall along
// x = 0 with a gap at the far end (z 6..10), and an island floor at x 30..40 that no walk reaches.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/navigation/NavigationService.h"

inline NavMeshGeometry SplitFloorWithIsland() {
  NavMeshGeometry g;
  g.AddBox({0, -0.5f, 0}, {20, 1, 20});
  g.AddBox({0, 1.5f, -2}, {1, 3, 16});  // wall from z -10 to 6
  g.AddBox({35, -0.5f, 0}, {10, 1, 10});
  return g;
}

inline void ExpectNear(const Vector3& a, const Vector3& b, float tolerance) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

class NavTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(nav().Bake(SplitFloorWithIsland())); }
  NavigationService& nav() { return engine.Service<NavigationService>(); }
  Engine engine;
};
