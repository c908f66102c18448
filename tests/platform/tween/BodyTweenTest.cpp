// A rigid body flown along a Catmull-Rom path: through every point, onto the last, completed once.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/BodyTweens.h"

namespace {
class BodyTweenTest : public ::testing::Test {
 protected:
  Engine engine;
  GameObject& go = GameObject::Create("jumper");
  Rigidbody& body = [this]() -> Rigidbody& {
    Rigidbody& rb = go.AddComponent<Rigidbody>();
    rb.SetIsKinematic(true);
    return rb;
  }();

  // Flies the body and returns the smallest distance it came to each waypoint.
  std::vector<float> Fly(Tween tween, const std::vector<Vector3>& waypoints, int& completions) {
    tween.SetEase(Ease::Linear).OnComplete([&completions] { ++completions; });
    std::vector<float> nearest(waypoints.size(), std::numeric_limits<float>::max());
    for (int frame = 0; frame < 90; ++frame) {
      engine.Step(1.0 / 60);
      for (size_t i = 0; i < waypoints.size(); ++i)
        nearest[i] = std::min(nearest[i], glm::distance(go.transform().position(), waypoints[i]));
    }
    return nearest;
  }
};
}  // namespace

TEST_F(BodyTweenTest, CatmullRomPathPassesEveryPointAndEndsOnTheLast) {
  go.transform().SetPosition({0, 0, 0});
  std::vector<Vector3> arc = {{0, 0, 0}, {2, 3, 2}, {4, 0, 4}};
  int completions = 0;
  auto nearest = Fly(DOPath(body, arc, 1, PathType::CatmullRom, 10), arc, completions);
  // One physics step of travel at this speed is about 0.2 units.
  for (float d : nearest) EXPECT_LT(d, 0.25f);
  EXPECT_EQ(go.transform().position(), arc.back());
  EXPECT_EQ(completions, 1);
}

TEST_F(BodyTweenTest, LocalPathIsReadInTheParentSpace) {
  GameObject& parent = GameObject::Create("platform");
  parent.transform().SetPosition({10, 0, 0});
  go.transform().SetParent(&parent.transform(), false);
  std::vector<Vector3> local = {{0, 2, 1}, {0, 0, 2}};
  int completions = 0;
  std::vector<Vector3> world = {{10, 2, 1}, {10, 0, 2}};
  auto nearest = Fly(DOLocalPath(body, local, 1, PathType::CatmullRom), world, completions);
  for (float d : nearest) EXPECT_LT(d, 0.25f);
  EXPECT_EQ(go.transform().position(), world.back());
  EXPECT_EQ(completions, 1);
}
