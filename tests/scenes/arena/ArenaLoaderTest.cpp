// The arena loader: the shipped arenas load, and broken files are refused with file and field.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/Engine.h"
#include "platform/navigation/NavMeshBakeBudget.h"
#include "scenes/arena/ArenaGeometry.h"
#include "scenes/arena/ArenaLoader.h"

namespace {

// Feeds the arena loader fixture files, JSON written in the tests and arena indexes, and compares
// the error text it returns. LoadFile reads a path, Parse takes text along with the name to
// report, and Load takes an index; each gives a result that holds either an arena or an error
// starting with the file name. The later tests concern the cost of baking a navmesh: one arena
// must be refused for it, and the shipped ones must stay well below the limits.
std::string Fixture(const std::string& name) { return std::string(QUILLFEN_TEST_DATA) + "/arenas/" + name; }

TEST(ArenaLoader, SmallValidFileLoadsEveryField) {
  ArenaLoadResult r = ArenaLoader::LoadFile(Fixture("valid.json"));
  ASSERT_TRUE(r.ok()) << r.error;
  const ArenaData& a = *r.arena;
  EXPECT_EQ(a.name, "Fixture Yard");
  EXPECT_EQ(a.matchLength, 100);
  // Fatal on a mismatch, because the lines below index pieces 0 to 3.
  ASSERT_EQ(a.geometry.size(), 4u);
  EXPECT_EQ(a.geometry[1].surface, SurfaceKind::ClimbableWall);
  EXPECT_EQ(a.geometry[2].shape, ShapeKind::Wedge);
  EXPECT_EQ(a.geometry[2].rotation, Vector3(0, 90, 0));
  EXPECT_EQ(a.geometry[0].rotation, Vector3(0));      // rotation is optional
  EXPECT_EQ(a.geometry[0].dress, PieceDress::Plain);  // and so is the dress
  EXPECT_EQ(a.geometry[3].dress, PieceDress::RopeBridge);
  EXPECT_EQ(a.spawnPoints.size(), 8u);
  EXPECT_EQ(a.bananas[3].dropZone.position, Vector3(6, 0, -5));
  EXPECT_FLOAT_EQ(a.cameraPath.back().time, 4);
  EXPECT_TRUE(a.jumpLinks.empty());
}

// Each broken fixture differs from valid.json in one place.
struct BrokenFile {
  const char* file;
  const char* message;  // expected after "<file>: "
};

// Each fixture becomes a test of its own, so one wrong message does not hide the others.
class ArenaLoaderRefuses : public ::testing::TestWithParam<BrokenFile> {};

TEST_P(ArenaLoaderRefuses, NamingFileAndField) {
  const BrokenFile& c = GetParam();
  ArenaLoadResult r = ArenaLoader::LoadFile(Fixture(c.file));
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.error.rfind(std::string(c.file) + ": " + c.message, 0), 0u) << r.error;
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, ArenaLoaderRefuses,
    ::testing::Values(BrokenFile{"missing_jail.json", "jail: missing"},
                      BrokenFile{"match_length_text.json", "matchLength: expected a whole number"},
                      BrokenFile{"match_length_200.json", "matchLength: must be from 90 to 180 (got 200)"},
                      BrokenFile{"seven_spawn_points.json", "spawnPoints: needs 8 to 64 entries (got 7)"},
                      BrokenFile{"banana_without_drop_zone.json", "bananas[2].dropZone: missing"},
                      BrokenFile{"spawn_position_two_numbers.json",
                                 "spawnPoints[3].position: expected an array of 3 numbers"},
                      BrokenFile{"unknown_layer.json", "geometry[2].layer: must be one of ground, climbable, obstacle"},
                      BrokenFile{"not_json.json", "not valid JSON: parse error at line 2"},
                      BrokenFile{"no_such_file.json", "cannot be opened"}));

// The text lacks required fields such as the jail as well, yet the misspelt name is what gets
// reported, which helps whoever made the typo.
TEST(ArenaLoader, TextWithAnUnknownFieldIsRefused) {
  ArenaLoadResult r = ArenaLoader::Parse(R"({"name": "x", "matchLenght": 100})", "typo.json");
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.error, "typo.json: matchLenght: unknown field");
}

TEST(ArenaLoader, DuplicateKeysHugeNumbersAndHugeFilesAreRefused) {
  EXPECT_EQ(ArenaLoader::Parse(R"({"name": "x", "name": "y"})", "twice.json").error, "twice.json: name: duplicate key");
  // 1e999 does not fit a double and is refused as a number. 18446744073709551615 is the largest
  // unsigned 64-bit value: it must reach the range check and be printed whole, not wrapped to -1.
  EXPECT_EQ(ArenaLoader::Parse(R"({"name": "x", "matchLength": 1e999})", "big.json").error,
            "big.json: matchLength: number out of range");
  EXPECT_EQ(ArenaLoader::Parse(R"({"name": "x", "matchLength": 18446744073709551615})", "big.json").error,
            "big.json: matchLength: must be from 90 to 180 (got 18446744073709551615)");
  // 2u << 20 is 2097152 characters, twice the limit of 1048576 bytes.
  const std::string huge = "{\"name\": \"" + std::string(2u << 20, 'x') + "\"}";
  EXPECT_EQ(ArenaLoader::Parse(huge, "huge.json").error, "huge.json: larger than 1048576 bytes");
}

TEST(ArenaLoader, TopLevelThatIsNotAnObjectIsRefused) {
  // Well-formed JSON, so it is the shape of the document that is refused, not its syntax.
  ArenaLoadResult r = ArenaLoader::Parse("[1, 2]", "list.json");
  EXPECT_EQ(r.error, "list.json: (top level): expected an object");
}

TEST(ArenaLoader, IndexOutsideTheArenasIsRefused) {
  Engine engine;
  // The literal 3 is the first index past the shipped arenas, so adding an arena means changing
  // this line.
  EXPECT_EQ(ArenaLoader::Load(3).error, "Environment_3.json: no such arena");
  EXPECT_EQ(ArenaLoader::Load(-1).error, "Environment_-1.json: no such arena");
}

}  // namespace

namespace {
// valid.json with its ground made `side` units wide and `slabs` more slabs of that size stacked
// 3 units apart above it.
std::string StackedSlabs(int side, int slabs) {
  // Starts from the valid fixture so that nothing but the geometry can be the reason for a
  // refusal.
  std::ifstream in(Fixture("valid.json"));
  nlohmann::json arena = nlohmann::json::parse(in);
  arena["geometry"][0]["size"] = {side, 1, side};
  // Slab 1 is centred at height 3 and slab 20 at height 60. Each is 1 unit thick, which leaves 2
  // units of open space between neighbours. With slabs at 0 only the ground is widened.
  for (int i = 1; i <= slabs; ++i)
    arena["geometry"].push_back(
        {{"shape", "box"}, {"layer", "ground"}, {"position", {0, 3 * i, 0}}, {"size", {side, 1, side}}});
  return arena.dump();
}
}  // namespace

// Twenty slabs over a wide ground pass every field's check but would bake for minutes in
// gigabytes: refused before the bake, naming what is too large.
TEST(ArenaLoader, AnArenaOverTheBakeBudgetIsRefusedBeforeTheBake) {
  // Parse itself must refuse this, so the budget is checked while loading and not left to the
  // scene builder.
  ArenaLoadResult r = ArenaLoader::Parse(StackedSlabs(380, 20), "Environment_9.json");
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error.rfind("Environment_9.json: geometry: too large for the navmesh bake: ", 0), 0u) << r.error;
  for (const char* what : {"voxel spans", "layers", "GB of memory"})
    EXPECT_NE(r.error.find(what), std::string::npos) << r.error;
  // The same wide ground without the stack loads, so it is the stacking that breaks the budget and
  // not the width.
  EXPECT_TRUE(ArenaLoader::Parse(StackedSlabs(380, 0), "wide.json").ok());
}

TEST(ArenaLoader, TheShippedArenasAreFarInsideTheBakeBudget) {
  Engine engine;
  for (int index = 0; index < kArenaCount; ++index) {
    ArenaLoadResult r = ArenaLoader::Load(index);
    ASSERT_TRUE(r.ok()) << r.error;
    const NavMeshBakeCost cost = NavMeshBakeBudget::Estimate(NavGeometry(*r.arena), {});
    // Columns, spans and bytes must stay under a tenth of their limits and layers under half,
    // which leaves room to enlarge an arena before its load is refused.
    EXPECT_LT(cost.columns, NavMeshBakeBudget::kMaxColumns / 10) << index;
    EXPECT_LT(cost.spans, NavMeshBakeBudget::kMaxSpans / 10) << index;
    EXPECT_LT(cost.layers, NavMeshBakeBudget::kMaxLayers / 2) << index;
    EXPECT_LT(cost.bytes, NavMeshBakeBudget::kMaxBytes / 10) << index;
  }
}
