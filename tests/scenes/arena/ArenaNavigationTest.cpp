// The three shipped arenas, each built with its navmesh: where the match puts things is on one
// walkable region, the jail cannot be walked into, and the gap arena needs a jump.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/core/Engine.h"
#include "platform/navigation/NavMesh.h"
#include "scenes/arena/ArenaLoader.h"
#include "scenes/arena/ArenaSceneBuilder.h"

namespace {

constexpr float kOnMesh = 0.5f;  // units from a placed point to the mesh

class ShippedArena : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    ArenaRefs refs = BuildArenaScene(GetParam());
    ASSERT_TRUE(refs.ok() && refs.navMeshBaked);
    arena = refs.arena;
  }

  static NavMeshPath Path(const Vector3& from, const Vector3& to) {
    NavMeshPath path;
    NavMesh::CalculatePath(from, to, NavMesh::AllAreas, path);
    return path;
  }
  // Spawn points, bananas and drop zones: every point the match sends a character to.
  std::vector<Vector3> PlacedPoints() const {
    std::vector<Vector3> out;
    for (const SpawnPoint& s : arena.spawnPoints) out.push_back(s.position);
    for (const BananaData& b : arena.bananas) {
      out.push_back(b.position);
      out.push_back(b.dropZone.position);
    }
    return out;
  }
  bool InsideJailPen(const Vector3& p) const {
    const JailData& j = arena.jail;
    Vector2 half = j.innerSize * 0.5f + Vector2(j.wallThickness);
    return std::abs(p.x - j.point.x) < half.x && std::abs(p.z - j.point.z) < half.y;
  }

  Engine engine;
  ArenaData arena;
};

TEST_P(ShippedArena, HasWhatAMatchNeeds) {
  EXPECT_GE(arena.spawnPoints.size(), 10u);
  EXPECT_GE(arena.bananas.size(), 4u);
  EXPECT_LE(arena.bananas.size(), 6u);
  EXPECT_FALSE(arena.name.empty());
}

TEST_P(ShippedArena, EveryPlacedPointLiesOnTheMesh) {
  for (const Vector3& p : PlacedPoints()) {
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition(p, hit, kOnMesh, NavMesh::AllAreas))
        << "(" << p.x << ", " << p.y << ", " << p.z << ")";
  }
}

TEST_P(ShippedArena, EveryPlacedPointIsWalkableFromTheFirstSpawn) {
  const Vector3 start = arena.spawnPoints[0].position;
  for (const Vector3& p : PlacedPoints())
    EXPECT_EQ(Path(start, p).status(), NavMeshPathStatus::PathComplete)
        << "(" << p.x << ", " << p.y << ", " << p.z << ")";
}

TEST_P(ShippedArena, EachBananaReachesItsDropZone) {
  for (size_t i = 0; i < arena.bananas.size(); ++i)
    EXPECT_EQ(Path(arena.bananas[i].position, arena.bananas[i].dropZone.position).status(),
              NavMeshPathStatus::PathComplete)
        << "banana " << i;
}

TEST_P(ShippedArena, NoSpawnPointWalksIntoTheJail) {
  for (size_t i = 0; i < arena.spawnPoints.size(); ++i) {
    NavMeshPath path = Path(arena.spawnPoints[i].position, arena.jail.point);
    EXPECT_NE(path.status(), NavMeshPathStatus::PathComplete) << "spawn " << i;
    if (!path.corners().empty()) {
      EXPECT_FALSE(InsideJailPen(path.corners().back())) << "spawn " << i;
    }
  }
}

TEST_P(ShippedArena, JumpLinksCrossAGapThatNoWalkCrosses) {
  for (const JumpLink& link : arena.jumpLinks) {
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition(link.from, hit, kOnMesh, NavMesh::AllAreas));
    EXPECT_TRUE(NavMesh::SamplePosition(link.to, hit, kOnMesh, NavMesh::AllAreas));
    NavMeshPath path = Path(link.from, link.to);
    ASSERT_EQ(path.status(), NavMeshPathStatus::PathPartial);
    // The walk stops on the near side, at the gap's edge.
    EXPECT_LT(Vec3::Distance(path.corners().back(), link.from), Vec3::Distance(link.from, link.to) / 2);
  }
}

std::string SceneNameOf(const ::testing::TestParamInfo<int>& param) { return ArenaSceneName(param.param); }
INSTANTIATE_TEST_SUITE_P(Arenas, ShippedArena, ::testing::Range(0, kArenaCount), SceneNameOf);

TEST(ShippedArenas, DifferInMatchLengthAndOneHasAJumpGap) {
  std::set<int> lengths;
  bool anyJump = false;
  for (int i = 0; i < kArenaCount; ++i) {
    ArenaLoadResult r = ArenaLoader::Load(i);
    ASSERT_TRUE(r.ok()) << r.error;
    lengths.insert(r.arena->matchLength);
    anyJump = anyJump || !r.arena->jumpLinks.empty();
  }
  EXPECT_EQ(lengths.size(), static_cast<size_t>(kArenaCount));
  EXPECT_TRUE(anyJump);
}

}  // namespace
