#pragma once
// A small world for the AI tests: two 10 x 10 floors (tops at y 0) with a 4-unit gap between
// them, x -5..5 and x 9..19, baked into a navmesh and standing in the physics world on the Ground
// layer, so both the navigation agents and the ground probe find them.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/navigation/NavigationService.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"

inline constexpr Vector3 kNearFloorCentre{0, -0.5f, 0};
inline constexpr Vector3 kFarFloorCentre{14, -0.5f, 0};
inline constexpr Vector3 kFloorSize{10, 1, 10};

inline void ExpectNear(const Vector3& a, const Vector3& b, float tolerance) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

class AiWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    NavMeshGeometry geometry;
    for (const Vector3& centre : {kNearFloorCentre, kFarFloorCentre}) {
      geometry.AddBox(centre, kFloorSize);
      GameObject& floor = GameObject::Create("Floor");
      floor.layer = Layer::Ground;
      floor.transform().SetPosition(centre);
      floor.AddComponent<BoxCollider>(kFloorSize);
    }
    ASSERT_TRUE(engine.Service<NavigationService>().Bake(geometry));
  }

  Engine engine;
};
