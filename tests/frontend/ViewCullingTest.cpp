// Draws wholly outside the camera's view are left out of its pass; one that touches it, bent by
// its bones or not, is kept.
#include <gtest/gtest.h>

#include "frontend/DrawList.h"
#include "frontend/ViewCulling.h"

namespace {
// A camera at the origin looking along +Z (the game's forward), 60 degrees up and down.
Matrix4x4 ViewProj() {
  CameraView view;
  view.position = Vector3(0);
  view.nearClip = 0.3f;
  view.farClip = 100;
  return view.Projection(16.f / 9) * view.View();
}
}  // namespace

TEST(ViewCullingTest, BoundsHoldEveryPoint) {
  const std::vector<Vector3> points = {{-1, 0, 0}, {3, 2, 0}, {1, -2, 4}};
  const BoundingSphere s = BoundsOf(points);
  for (const Vector3& p : points) EXPECT_LE(glm::distance(p, s.centre), s.radius + 1e-5f);
  EXPECT_EQ(BoundsOf({}).radius, 0.f);
}

TEST(ViewCullingTest, OnlyWhatLiesWhollyOutsideTheViewIsLeftOut) {
  struct Case {
    Vector3 centre;
    float radius;
    bool outside;
  };
  const Case cases[] = {{{0, 0, 10}, 1, false},   // ahead
                        {{0, 0, -10}, 1, true},   // behind
                        {{0, 0, 0.1f}, 0.5f, false},  // round the eye, across the near plane
                        {{40, 0, 10}, 1, true},   // far to the right
                        {{7.5f, 0, 10}, 1, false},  // its edge in the view's right border
                        {{0, 40, 10}, 1, true},   // far above
                        {{0, 0, 150}, 1, true},   // beyond the far plane
                        {{0, 0, 150}, 60, false}};
  for (const Case& c : cases) EXPECT_EQ(OutsideView(ViewProj(), {c.centre, c.radius}), c.outside) << c.centre.x;
}

TEST(ViewCullingTest, APlacedOrBentMeshIsBoundWhereItIsDrawn) {
  const BoundingSphere local{{0, 1, 0}, 1};
  // Moved behind the camera and grown: out of view, then in view when moved ahead.
  const Matrix4x4 behind = glm::scale(glm::translate(Matrix4x4(1), Vector3(0, 0, -10)), Vector3(2));
  const BoundingSphere placed = DrawnBounds(local, behind);
  EXPECT_NEAR(placed.radius, 2, 1e-5f);
  EXPECT_TRUE(OutsideView(ViewProj(), placed));
  // A mesh at rest behind the camera whose bone swings part of it ahead is kept.
  const Matrix4x4 bones[] = {Matrix4x4(1), glm::translate(Matrix4x4(1), Vector3(0, 0, 30))};
  const BoundingSphere bent = DrawnBounds(local, glm::translate(Matrix4x4(1), Vector3(0, 0, -10)), bones, 2);
  EXPECT_FALSE(OutsideView(ViewProj(), bent));
  EXPECT_TRUE(OutsideView(ViewProj(), DrawnBounds(local, glm::translate(Matrix4x4(1), Vector3(0, 0, -10)), bones, 1)));
}
