// The arena loader: the shipped arenas load, and broken files are refused with file and field.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Engine.h"
#include "scenes/arena/ArenaLoader.h"

namespace {

std::string Fixture(const std::string& name) { return std::string(QUILLFEN_TEST_DATA) + "/arenas/" + name; }

TEST(ArenaLoader, SmallValidFileLoadsEveryField) {
  ArenaLoadResult r = ArenaLoader::LoadFile(Fixture("valid.json"));
  ASSERT_TRUE(r.ok()) << r.error;
  const ArenaData& a = *r.arena;
  EXPECT_EQ(a.name, "Fixture Yard");
  EXPECT_EQ(a.matchLength, 100);
  ASSERT_EQ(a.geometry.size(), 3u);
  EXPECT_EQ(a.geometry[1].surface, SurfaceKind::ClimbableWall);
  EXPECT_EQ(a.geometry[2].shape, ShapeKind::Wedge);
  EXPECT_EQ(a.geometry[2].rotation, Vector3(0, 90, 0));
  EXPECT_EQ(a.geometry[0].rotation, Vector3(0));  // rotation is optional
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

class ArenaLoaderRefuses : public ::testing::TestWithParam<BrokenFile> {};

TEST_P(ArenaLoaderRefuses, NamingFileAndField) {
  const BrokenFile& c = GetParam();
  ArenaLoadResult r = ArenaLoader::LoadFile(Fixture(c.file));
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.error.rfind(std::string(c.file) + ": " + c.message, 0), 0u) << r.error;
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, ArenaLoaderRefuses,
    ::testing::Values(
        BrokenFile{"missing_jail.json", "jail: missing"},
        BrokenFile{"match_length_text.json", "matchLength: expected a whole number"},
        BrokenFile{"match_length_200.json", "matchLength: must be from 90 to 180 (got 200)"},
        BrokenFile{"seven_spawn_points.json", "spawnPoints: needs 8 to 64 entries (got 7)"},
        BrokenFile{"banana_without_drop_zone.json", "bananas[2].dropZone: missing"},
        BrokenFile{"spawn_position_two_numbers.json", "spawnPoints[3].position: expected an array of 3 numbers"},
        BrokenFile{"unknown_layer.json", "geometry[2].layer: must be one of ground, climbable, obstacle"},
        BrokenFile{"not_json.json", "not valid JSON: parse error at line 2"},
        BrokenFile{"no_such_file.json", "cannot be opened"}));

TEST(ArenaLoader, TextWithAnUnknownFieldIsRefused) {
  ArenaLoadResult r = ArenaLoader::Parse(R"({"name": "x", "matchLenght": 100})", "typo.json");
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.error, "typo.json: matchLenght: unknown field");
}

TEST(ArenaLoader, TopLevelThatIsNotAnObjectIsRefused) {
  ArenaLoadResult r = ArenaLoader::Parse("[1, 2]", "list.json");
  EXPECT_EQ(r.error, "list.json: (top level): expected an object");
}

TEST(ArenaLoader, IndexOutsideTheArenasIsRefused) {
  Engine engine;
  EXPECT_EQ(ArenaLoader::Load(3).error, "Environment_3.json: no such arena");
  EXPECT_EQ(ArenaLoader::Load(-1).error, "Environment_-1.json: no such arena");
}

}  // namespace
