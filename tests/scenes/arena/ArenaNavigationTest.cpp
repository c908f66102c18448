// The three shipped arenas, each built with its navmesh: where the match puts things is on one
// walkable region, the jail cannot be walked into, the gap arena needs a jump that its mascot
// makes, and every rope bridge is walked straight across.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ai/AgentJumpToTarget.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/navigation/NavMesh.h"
#include "scenes/arena/ArenaLoader.h"
#include "scenes/arena/ArenaSceneBuilder.h"
#include "scenes/templates/JumpMascot.h"

namespace {

constexpr float kOnMesh = 0.5f;      // units from a placed point to the mesh
constexpr float kPastTheEnd = 0.6f;  // units from a bridge's end to where its landing is tested
constexpr float kDetour = 1.0f;      // units a walk across a bridge may add to its length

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

TEST_P(ShippedArena, TheJumpMascotLeapsEachGapAndBack) {
  for (const JumpLink& link : arena.jumpLinks) {
    GameObject& mascot = SpawnJumpMascot(link);
    const JumpMascot& m = *mascot.GetComponent<JumpMascot>();
    // A rest, a step to the edge, a pause and the leap; a second for the step and the landing.
    const float crossing = m.restTime + m.edgePause + m.jump->JumpTime + 1;
    engine.RunFor(crossing);
    EXPECT_EQ(Path(mascot.transform().position(), link.to).status(), NavMeshPathStatus::PathComplete);
    engine.RunFor(crossing);
    EXPECT_EQ(Path(mascot.transform().position(), link.from).status(), NavMeshPathStatus::PathComplete);
  }
}

TEST_P(ShippedArena, EveryRopeBridgeIsWalkedStraightAcross) {
  for (const GeometryPiece& piece : arena.geometry) {
    if (piece.dress != PieceDress::RopeBridge) continue;
    // A landing point a step past each end of the deck, along its long side.
    bool alongX = piece.size.x >= piece.size.z;
    float half = (alongX ? piece.size.x : piece.size.z) * 0.5f + kPastTheEnd;
    Vector3 along = Quat::Euler(piece.rotation) * (alongX ? Vec3::right : Vec3::forward);
    Vector3 top = piece.position + Vector3(0, piece.size.y * 0.5f, 0);
    Vector3 ends[] = {top - along * half, top + along * half};
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition(top, hit, kOnMesh, NavMesh::AllAreas)) << piece.name << ": the deck";
    for (const Vector3& end : ends)
      EXPECT_TRUE(NavMesh::SamplePosition(end, hit, kOnMesh, NavMesh::AllAreas)) << piece.name << ": a landing";
    NavMeshPath path = Path(ends[0], ends[1]);
    ASSERT_EQ(path.status(), NavMeshPathStatus::PathComplete) << piece.name;
    // Over the deck, not round by some other way.
    float length = 0;
    for (size_t i = 1; i < path.corners().size(); ++i)
      length += Vec3::Distance(path.corners()[i - 1], path.corners()[i]);
    EXPECT_LT(length, 2 * half + kDetour) << piece.name;
  }
}

std::string SceneNameOf(const ::testing::TestParamInfo<int>& param) { return ArenaSceneName(param.param); }
INSTANTIATE_TEST_SUITE_P(Arenas, ShippedArena, ::testing::Range(0, kArenaCount), SceneNameOf);

TEST(ShippedArenas, DifferInMatchLengthAndHaveAJumpGapAndRopeBridges) {
  std::set<int> lengths;
  bool anyJump = false;
  int bridges = 0;
  for (int i = 0; i < kArenaCount; ++i) {
    ArenaLoadResult r = ArenaLoader::Load(i);
    ASSERT_TRUE(r.ok()) << r.error;
    lengths.insert(r.arena->matchLength);
    anyJump = anyJump || !r.arena->jumpLinks.empty();
    for (const GeometryPiece& piece : r.arena->geometry) bridges += piece.dress == PieceDress::RopeBridge;
  }
  EXPECT_EQ(lengths.size(), static_cast<size_t>(kArenaCount));
  EXPECT_TRUE(anyJump);
  EXPECT_GE(bridges, 2);
}

}  // namespace
