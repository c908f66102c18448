// Every shipped arena and the fixture yard dressed as the window draws them: props that make no
// object and keep off the drop zones, banana spots, spawn points and jail, and the fixture's
// rope bridge drawn over its piece.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "frontend/DrawList.h"
#include "frontend/SceneLightingSource.h"
#include "platform/core/Engine.h"
#include "scenes/arena/ArenaLoader.h"
#include "scenes/arena/ArenaSceneBuilder.h"

namespace {
// Negative, so it cannot be mistaken for an arena index; other parameters go to BuildArenaScene as
// they are.
constexpr int kFixture = -1;

class DressedArena : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    if (GetParam() == kFixture) {
      ArenaLoadResult loaded = ArenaLoader::LoadFile(std::string(QUILLFEN_TEST_DATA) + "/arenas/valid.json");
      // A fatal failure in SetUp keeps the test body from running, so no test works on a
      // half-built scene.
      ASSERT_TRUE(loaded.ok()) << loaded.error;
      refs = BuildArenaScene(*loaded.arena, "Fixture");
    } else {
      refs = BuildArenaScene(GetParam());
    }
    ASSERT_TRUE(refs.ok());
  }

  // Picks meshes whose name starts with "Prop": rfind from position 0 can match only at the start.
  // Vertices are taken as stored, with no transform applied, and the tests compare them directly
  // with arena positions.
  std::vector<Vector3> PropVertices() const {
    std::vector<Vector3> all;
    for (const MeshDraw& d : list.opaque)
      if (d.mesh->name.rfind("Prop", 0) == 0) all.insert(all.end(), d.mesh->vertices.begin(), d.mesh->vertices.end());
    return all;
  }

  // Declared first and so destroyed last, after the references and the draw list that were filled
  // from its scene.
  Engine engine;
  ArenaRefs refs;
  DrawList list;
};

// A square on the ground plane, not a circle, and height is ignored: with half 1 it covers 2 by 2
// units, edges excluded.
bool Near(const Vector3& v, const Vector3& at, float half) {
  return std::abs(v.x - at.x) < half && std::abs(v.z - at.z) < half;
}
}  // namespace

TEST_P(DressedArena, PropsMakeNoObjectAndKeepOffThePlacesOfTheMatch) {
  const std::size_t objects = engine.objects().size();
  CollectDrawList(list, CurrentSceneLighting());
  EXPECT_EQ(engine.objects().size(), objects);
  const std::vector<Vector3> props = PropVertices();
  // Without a minimum, an arena that drew no props would pass the loop below without checking
  // anything.
  ASSERT_GT(props.size(), 300u);
  const ArenaData& a = refs.arena;
  for (const Vector3& v : props) {
    for (const SpawnPoint& s : a.spawnPoints) ASSERT_FALSE(Near(v, s.position, 1.f)) << "spawn";
    for (const BananaData& b : a.bananas) {
      ASSERT_FALSE(Near(v, b.position, 1.f)) << "banana";
      ASSERT_FALSE(std::abs(v.x - b.dropZone.position.x) < b.dropZone.size.x * 0.5f &&
                   std::abs(v.z - b.dropZone.position.z) < b.dropZone.size.z * 0.5f)
          << "drop zone";
    }
    // The inner size is two-dimensional, so its y is the depth along z. Walls count as jail: an
    // inner width of 4 with walls of 0.3 keeps props 2.3 from the centre.
    ASSERT_FALSE(std::abs(v.x - a.jail.point.x) < a.jail.innerSize.x * 0.5f + a.jail.wallThickness &&
                 std::abs(v.z - a.jail.point.z) < a.jail.innerSize.y * 0.5f + a.jail.wallThickness)
        << "jail";
  }
  // The props are a handful of merged draws, whatever their number.
  const auto batches = std::count_if(list.opaque.begin(), list.opaque.end(),
                                     [](const MeshDraw& d) { return d.mesh->name.rfind("Prop", 0) == 0; });
  EXPECT_LE(batches, 3);
  // The next frame draws the same meshes, built once.
  const Mesh* first = list.opaque.back().mesh;
  CollectDrawList(list, CurrentSceneLighting());
  // Compares addresses, not contents, so an identical mesh built again would fail.
  EXPECT_EQ(list.opaque.back().mesh, first);
}

TEST_P(DressedArena, EveryRopeBridgePieceIsDrawnAsABridge) {
  CollectDrawList(list, CurrentSceneLighting());
  const auto bridges = std::count_if(refs.arena.geometry.begin(), refs.arena.geometry.end(),
                                     [](const GeometryPiece& p) { return p.dress == PieceDress::RopeBridge; });
  const auto woods = std::count_if(list.opaque.begin(), list.opaque.end(),
                                   [](const MeshDraw& d) { return d.mesh->name == "RopeBridgeWood"; });
  EXPECT_EQ(woods, bridges);
  // The fixture is known to hold one bridge, so there the comparison above cannot pass as zero
  // equal to zero.
  if (GetParam() == kFixture) {
    EXPECT_EQ(bridges, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Arenas, DressedArena, ::testing::Values(kFixture, 0, 1, 2));
