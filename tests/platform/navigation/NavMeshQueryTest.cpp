/*
 * Tests the static NavMesh queries and the service's bake against small hand-made geometry. Each
 * case bakes through the service, or deliberately does not, and then asks NavMesh for the nearest
 * point or a path, which is answered from the mesh the service holds at that moment. Together they
 * fix what a hit, a miss, a partial path and an invalid path look like to a caller, and which
 * surfaces become walkable.
 */
#include <cmath>

#include "NavFixture.h"
#include "platform/core/Debug.h"
#include "platform/navigation/NavMesh.h"

TEST(NavMeshEmpty, QueriesFailBeforeABake) {
  Engine engine;
  NavMeshHit hit;
  EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 100, NavMesh::AllAreas));
  EXPECT_FALSE(hit.hit);
  NavMeshPath path;
  EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {1, 0, 0}, NavMesh::AllAreas, path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
  EXPECT_TRUE(path.corners().empty());
}

TEST(NavMeshEmpty, BadGeometryIsRefusedWithAReason) {
  Engine engine;
  auto& nav = engine.Service<NavigationService>();
  // Three vertices allow indices 0 to 2, so the 7 must be caught before it is used to look one up.
  NavMeshGeometry outOfRange;
  outOfRange.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  outOfRange.indices = {0, 1, 7};
  NavMeshGeometry onlySteep;
  // All three corners have x 0, so the triangle stands upright and no slope limit makes it
  // walkable.
  onlySteep.AddTriangle({0, 0, 0}, {0, 5, 0}, {0, 0, 5});
  NavMeshBuildSettings tinyCells;
  // The geometry spans 50 by 20 units. Cells of 0.001 would make 50000 by 20000 columns, a
  // thousand million.
  tinyCells.cellSize = 0.001f;

  struct Case {
    const char* name;
    NavMeshGeometry geometry;
    NavMeshBuildSettings settings;
    const char* reason;
  } cases[] = {{"empty", {}, {}, "no triangles"},
               {"index", outOfRange, {}, "out of range"},
               {"steep", onlySteep, {}, "no walkable surface"},
               {"grid", SplitFloorWithIsland(), tinyCells, "too large"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    EXPECT_FALSE(nav.Bake(c.geometry, c.settings));
    // A refused bake must not leave a half-made mesh behind.
    EXPECT_FALSE(nav.hasMesh());
    EXPECT_TRUE(log.Contains(c.reason));
  }
}

TEST_F(NavTest, BakeMakesAMeshAndARebakeReplacesIt) {
  EXPECT_GT(nav().polygonCount(), 0);
  NavMeshHit hit;
  EXPECT_TRUE(NavMesh::SamplePosition({-5, 0, 0}, hit, 1, NavMesh::AllAreas));
  NavMeshGeometry islandOnly;
  islandOnly.AddBox({35, -0.5f, 0}, {10, 1, 10});
  ASSERT_TRUE(nav().Bake(islandOnly));
  // The same query succeeded before the rebake, so the new mesh replaces the old one and is not
  // added to it.
  EXPECT_FALSE(NavMesh::SamplePosition({-5, 0, 0}, hit, 1, NavMesh::AllAreas));
  EXPECT_TRUE(NavMesh::SamplePosition({35, 0, 0}, hit, 1, NavMesh::AllAreas));
  nav().Clear();
  EXPECT_FALSE(NavMesh::SamplePosition({35, 0, 0}, hit, 1, NavMesh::AllAreas));
}

TEST_F(NavTest, SamplePositionHitsWithinTheDistanceAndMissesBeyond) {
  // The distance is measured in three dimensions. From (12, 1.5, 0) to the edge at x 9.6 it is
  // sqrt(2.4² + 1.5²) = 2.83, so a limit of 2.5 misses and 3 hits.
  struct Case {
    Vector3 source;
    float maxDistance;
    bool hits;
  } cases[] = {
      {{-5, 1, 0}, 2, true},
      {{-5, 3, 0}, 2, false},
      // Inside Detour's search box but outside the sphere: the floor edge is at x 9.6.
      {{12, 1.5f, 0}, 2.5f, false},
      {{12, 1.5f, 0}, 3.f, true},
      {{-0.2f, 1, 0}, 2, true},  // on the wall: the floor beside it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source.x + c.source.y);
    NavMeshHit hit;
    EXPECT_EQ(NavMesh::SamplePosition(c.source, hit, c.maxDistance, NavMesh::AllAreas), c.hits);
    EXPECT_EQ(hit.hit, c.hits);
    if (c.hits) {
      EXPECT_NEAR(hit.position.y, 0, 0.15f);
      EXPECT_NEAR(hit.distance, Vec3::Distance(c.source, hit.position), 1e-4f);
      EXPECT_LE(hit.distance, c.maxDistance);
    } else {
      // A miss is still written to the hit: it gives back the source point and an infinite
      // distance, so old values do not linger.
      EXPECT_EQ(hit.position, c.source);
      EXPECT_TRUE(std::isinf(hit.distance));
    }
  }
  NavMeshHit hit;
  EXPECT_FALSE(NavMesh::SamplePosition({-5, 0, 0}, hit, 1, 0)) << "an empty area mask finds nothing";
}

TEST_F(NavTest, CompletePathGoesAroundTheWall) {
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, NavMesh::AllAreas, path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
  const auto& c = path.corners();
  ASSERT_GE(c.size(), 3u);
  ExpectNear(c.front(), {-5, 0, 0}, 0.15f);
  ExpectNear(c.back(), {5, 0, 0}, 0.15f);
  bool throughGap = false;
  // The wall lies on x = 0 and ends at z 6, so a corner close to that line and beyond z 6 has to
  // be a turn around the wall's end.
  for (const Vector3& p : c) throughGap |= std::abs(p.x) < 1.5f && p.z > 6;
  EXPECT_TRUE(throughGap);
}

TEST_F(NavTest, PartialPathEndsAtTheReachablePointNearestTheTarget) {
  NavMeshPath path;
  // A partial path still returns true, so a caller that must arrive has to look at the status too.
  ASSERT_TRUE(NavMesh::CalculatePath({5, 0, 0}, {35, 0, 0}, NavMesh::AllAreas, path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
  // The floor ends at x 10, less the agent radius.
  ExpectNear(path.corners().back(), {9.6f, 0, 0}, 0.3f);
}

TEST_F(NavTest, PathFromOrToFarOffTheMeshIsInvalid) {
  NavMeshPath path;
  // The target is 20 units above the floor, too far for the path to be tied to the mesh. The next
  // query starts 20 units beyond the island's edge at x 40.
  EXPECT_FALSE(NavMesh::CalculatePath({5, 0, 0}, {5, 20, 0}, NavMesh::AllAreas, path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
  EXPECT_FALSE(NavMesh::CalculatePath({60, 0, 0}, {5, 0, 0}, NavMesh::AllAreas, path));
}

TEST(NavMeshTriangles, SlopeDecidesWalkableWhicheverWayATriangleFaces) {
  Engine engine;
  auto& nav = engine.Service<NavigationService>();
  // The slab rises 2.517 over 3 units, and atan(2.517 / 3) is 40 degrees. The default slope limit
  // accepts it and the limit of 30 does not.
  const NavMeshTriangle triangles[] = {
      // A 10 x 10 floor, its two halves wound opposite ways.
      {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}},
      {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}},
      // A 40 degree slab, 3 units across and 10 long.
      {{30, 0, 0}, {30, 0, 10}, {33, 2.517f, 10}},
      {{30, 0, 0}, {33, 2.517f, 10}, {33, 2.517f, 0}},
  };
  NavMeshBuildSettings gentle;
  gentle.agentMaxSlope = 30;
  struct Case {
    NavMeshBuildSettings settings;
    bool slabWalkable;
  } cases[] = {{{}, true}, {gentle, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings.agentMaxSlope);
    ASSERT_TRUE(nav.Bake(triangles, c.settings));
    NavMeshHit hit;
    // The two samples lie on opposite sides of the floor's diagonal, one in each triangle. If the
    // winding mattered, one of them would miss.
    EXPECT_TRUE(NavMesh::SamplePosition({2, 0, 8}, hit, 0.5f, NavMesh::AllAreas));
    EXPECT_TRUE(NavMesh::SamplePosition({8, 0, 2}, hit, 0.5f, NavMesh::AllAreas));
    // The middle of the slab: halfway across, at x 31.5, its height is 2.517 / 2, about 1.26.
    EXPECT_EQ(NavMesh::SamplePosition({31.5f, 1.26f, 5}, hit, 0.5f, NavMesh::AllAreas), c.slabWalkable);
  }
}

TEST(NavMeshTriangles, ABoxGivenAsNotWalkableBlocksButHasNoMeshOnTop) {
  Engine engine;
  auto& nav = engine.Service<NavigationService>();
  NavMeshGeometry g;
  g.AddBox({0, -0.5f, 0}, {20, 1, 20});
  // The final false marks the box as not walkable. Its top is at y 1, where the second sample
  // below expects to find nothing.
  g.AddBox({0, 0.5f, 0}, {4, 1, 4}, Quat::identity, false);
  ASSERT_TRUE(nav.Bake(g, {}));
  NavMeshHit hit;
  EXPECT_TRUE(NavMesh::SamplePosition({6, 0, 6}, hit, 0.3f, NavMesh::AllAreas));
  EXPECT_FALSE(NavMesh::SamplePosition({0, 1, 0}, hit, 0.3f, NavMesh::AllAreas));
  NavMeshPath path;
  NavMesh::CalculatePath({-6, 0, 0}, {6, 0, 0}, NavMesh::AllAreas, path);
  EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
  // Two corners would be a straight line through the box, so a complete path needs at least one
  // more.
  EXPECT_GT(path.corners().size(), 2u);  // goes around the box, not over it
}
