// The agents' own string-pulling against Detour's corridor, on a cluttered floor: the same
// corners, the same end flag, for many corridors and both corner budgets agents use.
#include <DetourPathCorridor.h>

#include <random>

#include "NavFixture.h"
#include "platform/navigation/BakedNavMesh.h"

namespace {
// Builds a 40 by 40 floor whose top is at y 0 and sets 24 turned boxes on it. The boxes are 2 high
// and centred at y 1, so their undersides meet the floor. The seed is fixed, so repeated runs of
// one build bake the same clutter.
NavMeshGeometry ClutteredFloor() {
  NavMeshGeometry g;
  g.AddBox({0, -0.5f, 0}, {40, 1, 40});
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> place(-17, 17), extent(1, 5), turn(0, 90);
  for (int i = 0; i < 24; ++i)
    g.AddBox({place(rng), 1, place(rng)}, {extent(rng), 2, extent(rng)}, Quat::Euler(0, turn(rng), 0));
  g.AddBox({10, 0.8f, -12}, {3, 0.3f, 6}, Quat::Euler(-15, 0, 0));  // a ramp
  return g;
}
// The cluttered floor, baked.
class CornerPull : public ::testing::Test {
 protected:
  // A failed bake ends SetUp with a fatal failure, and GoogleTest then skips the test body, so the
  // tests use mesh without a null check. The pointer is borrowed from the service inside engine.
  void SetUp() override {
    ASSERT_TRUE(engine.Service<NavigationService>().Bake(ClutteredFloor()));
    mesh = engine.Service<NavigationService>().bakedMesh();
  }
  Engine engine;
  BakedNavMesh* mesh = nullptr;
  const dtQueryFilter filter = BakedNavMesh::Filter(-1);
};
}  // namespace

TEST_F(CornerPull, MatchesDetoursCorridorCorners) {
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> place(-19, 19);
  int compared = 0, withTurns = 0;
  for (int trial = 0; trial < 300; ++trial) {
    // A random point can land where no mesh is near enough. Such trials are skipped, and the
    // totals at the end make sure enough were left.
    MeshPoint from = mesh->Nearest({place(rng), 0, place(rng)}, {1, 2, 1}, filter);
    MeshPoint to = mesh->Nearest({place(rng), 0, place(rng)}, {1, 2, 1}, filter);
    if (!from || !to) continue;
    std::vector<dtPolyRef> polys;
    Vector3 end;
    if (mesh->Corridor(from, to, filter, polys, end) == NavMeshPathStatus::PathInvalid) continue;
    dtPathCorridor corridor;
    corridor.init(BakedNavMesh::kMaxPathPolys);
    // reset places the corridor's start, and setCorridor then supplies the target and the
    // polygons. In the other order, reset would cut the path back to its first polygon.
    corridor.reset(from.ref, Ptr(from.position));
    corridor.setCorridor(Ptr(end), polys.data(), static_cast<int>(polys.size()));
    for (int budget : {3, 15}) {
      SCOPED_TRACE(testing::Message() << "trial " << trial << ", " << budget << " corners");
      float points[3 * 16];
      unsigned char flags[16];
      dtPolyRef refs[16];
      // Detour counts the start point as a corner and then drops it, so it is asked for one more
      // than the budget. With budget 3 it finds up to 4 points and returns up to 3; budget 15
      // needs the full 16 slots of these arrays.
      int expected = corridor.findCorners(points, flags, refs, budget + 1, &mesh->query(), &filter);
      Vector3 corners[16];
      bool reachesEnd = false;
      int count = mesh->PullCorners(corridor.getPath(), corridor.getPathCount(), ToVector(corridor.getPos()),
                                    ToVector(corridor.getTarget()), corners, budget, reachesEnd);
      ASSERT_EQ(count, expected);
      // The count is tested first, so an empty result does not read flags[-1].
      EXPECT_EQ(reachesEnd, expected > 0 && (flags[expected - 1] & DT_STRAIGHTPATH_END) != 0);
      for (int i = 0; i < count; ++i) ExpectNear(corners[i], ToVector(&points[3 * i]), 1e-4f);
      ++compared;
      if (count > 1) ++withTurns;
    }
  }
  // Each trial that gets this far counts twice, once per budget, so 300 trials give at most 600
  // and more than half of them must yield a corridor.
  EXPECT_GT(compared, 300);
  EXPECT_GT(withTurns, 100);  // the clutter makes real funnels, not straight lines
}

// A corridor whose polygons do not touch leads nowhere: no corners, and not the end.
TEST_F(CornerPull, StopsAtAGapInTheCorridor) {
  MeshPoint a = mesh->Nearest({-18, 0, -18}, {1, 2, 1}, filter);
  MeshPoint b = mesh->Nearest({18, 0, 18}, {1, 2, 1}, filter);
  ASSERT_TRUE(a && b);
  const dtPolyRef gap[] = {a.ref, b.ref};
  Vector3 corners[4];
  // Starts as true, so the check below passes only if PullCorners itself clears it.
  bool reachesEnd = true;
  EXPECT_EQ(mesh->PullCorners(gap, 2, a.position, b.position, corners, 4, reachesEnd), 0);
  EXPECT_FALSE(reachesEnd);
}
