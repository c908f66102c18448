// Path shapes: a Catmull-Rom curve through every waypoint, even speed along the length.
#include <gtest/gtest.h>

#include "platform/tween/TweenPath.h"

namespace {
// The gaps between points differ (about 3.7, 4.9 and 4.2), so equal time per segment would not
// pass for even speed.
const std::vector<Vector3> kArc = {{0, 0, 0}, {2, 3, 1}, {4, 1, 5}, {5, 0, 9}};

void ExpectNear(const Vector3& a, const Vector3& b, float tol) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}
}  // namespace

TEST(TweenPathTest, PassesThroughEveryWaypointAndEndsOnTheLast) {
  for (PathType type : {PathType::CatmullRom, PathType::Linear}) {
    TweenPath path(kArc, type, 10);
    for (int i = 0; i < static_cast<int>(kArc.size()); ++i)
      ExpectNear(path.PointAt(path.FractionAtWaypoint(i)), kArc[static_cast<size_t>(i)], 1e-4f);
    // Compared exactly, unlike the waypoints above: the ends must not carry rounding error.
    EXPECT_EQ(path.PointAt(1), kArc.back());
    EXPECT_EQ(path.PointAt(0), kArc.front());
  }
}

TEST(TweenPathTest, CurveBendsBetweenPointsAndIsWalkedAtEvenSpeed) {
  TweenPath curve(kArc, PathType::CatmullRom, 10);
  TweenPath straight(kArc, PathType::Linear);
  EXPECT_GT(curve.length(), straight.length());  // a smooth curve through the same points
  // Fractions measure length along the path, so the mean of two waypoints' fractions lies halfway
  // between them along the curve.
  Vector3 midCurve = curve.PointAt((curve.FractionAtWaypoint(1) + curve.FractionAtWaypoint(2)) / 2);
  Vector3 midLine = (kArc[1] + kArc[2]) * 0.5f;
  EXPECT_GT(glm::distance(midCurve, midLine), 0.05f);

  const int steps = 50;
  float step = curve.length() / steps;
  for (int i = 0; i < steps; ++i) {
    float d = glm::distance(curve.PointAt(float(i) / steps), curve.PointAt(float(i + 1) / steps));
    // Each straight hop must be within 5% of a fiftieth of the length; the slack allows for hops
    // that cut across a bend.
    EXPECT_NEAR(d, step, step * 0.05f);
  }
}

// The length is zero here, so a fraction cannot be turned into a position by dividing by it.
TEST(TweenPathTest, SinglePointPathStaysOnIt) {
  TweenPath path({{1, 2, 3}}, PathType::CatmullRom);
  EXPECT_EQ(path.length(), 0.f);
  EXPECT_EQ(path.PointAt(0.5f), Vector3(1, 2, 3));
}
