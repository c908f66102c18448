#include <cstring>
#include <functional>
#include <limits>
#include <utility>

#include "NavFixture.h"
#include "platform/core/Debug.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshBakeCache.h"
#include "platform/navigation/NavMeshBakeFile.h"
#include "platform/navigation/NavMeshHash.h"

namespace {

// Around the wall and through its gap: a path with several corners.
std::vector<Vector3> PathAroundTheWall() {
  NavMeshPath path;
  // The result is not checked here. A failed query leaves the corners empty, which the caller's
  // minimum of three catches.
  NavMesh::CalculatePath({-8, 0, -8}, {8, 0, -8}, NavMesh::AllAreas, path);
  return path.corners();
}

class NavMeshBakeFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NavMeshBakeCache::Clear();  // each test decides what the process has baked before
    std::string error;
    file = NavMeshBakeFile::Bake(geometry, {}, error);
    ASSERT_FALSE(file.empty()) << error;
  }
  void TearDown() override { NavMeshBakeCache::Clear(); }
  NavigationService& nav() { return engine.Service<NavigationService>(); }
  // The service's mesh as it would be stored: equal files hold equal tiles.
  std::string Stored() { return NavMeshBakeFile::Write(*nav().bakedMesh(), hash); }

  Engine engine;
  const NavMeshGeometry geometry = SplitFloorWithIsland();
  // Computed from geometry, so it must stay declared after it: members are initialised in
  // declaration order. The settings are the same defaults that SetUp bakes with, which makes the
  // hash match the file.
  const std::uint64_t hash = NavMeshInputHash(geometry, {});
  std::string file;
};

TEST_F(NavMeshBakeFileTest, LoadedMeshIsTheBakedMeshByteForByte) {
  ASSERT_TRUE(nav().Bake(geometry));
  const std::string baked = Stored();
  const int polygons = nav().polygonCount();
  const std::vector<Vector3> corners = PathAroundTheWall();
  ASSERT_GE(corners.size(), 3u);

  // Without this the service would get the mesh of the first bake back from the cache, and the
  // file would not be tested.
  NavMeshBakeCache::Clear();
  LogCapture log;
  ASSERT_TRUE(nav().Bake(geometry, {}, file, "split.navmesh"));
  // A fallback to a real bake logs a warning, so an empty log shows that the file was accepted.
  EXPECT_TRUE(log.lines().empty());
  // Compared inside EXPECT_TRUE so that a failure does not print two binary files.
  EXPECT_TRUE(Stored() == baked);
  EXPECT_EQ(nav().polygonCount(), polygons);
  EXPECT_EQ(PathAroundTheWall(), corners);
  // The loaded mesh is remembered like a bake: the next load of these inputs is free.
  const BakedNavMesh* loaded = nav().bakedMesh();
  ASSERT_TRUE(nav().Bake(geometry, {}, file, "split.navmesh"));
  EXPECT_EQ(nav().bakedMesh(), loaded);
}

// The stored bytes are what the service uses: a file claiming these inputs but holding another
// mesh gives that other mesh.
TEST_F(NavMeshBakeFileTest, MatchingStoredBakeIsUsedInsteadOfBaking) {
  NavMeshGeometry floor;
  floor.AddBox({0, -0.5f, 0}, {20, 1, 20});
  ASSERT_TRUE(nav().Bake(floor));
  const int floorPolygons = nav().polygonCount();
  // Stored always writes the fixture's hash, whatever mesh the service holds. Here that labels the
  // plain floor's tile with the inputs of the split floor.
  const std::string floorClaimingSplit = Stored();
  NavMeshBakeCache::Clear();
  ASSERT_TRUE(nav().Bake(geometry, {}, floorClaimingSplit, "split.navmesh"));
  EXPECT_EQ(nav().polygonCount(), floorPolygons);
  EXPECT_TRUE(Stored() == floorClaimingSplit);
}

TEST_F(NavMeshBakeFileTest, StaleMissingOrBrokenStoredBakeFallsBackToARealBakeAndSaysWhatToRun) {
  NavMeshGeometry moved = geometry;
  // Shifting one vertex changes the input hash, so the file from SetUp no longer matches this
  // geometry.
  moved.vertices[0].x += 0.5f;
  ASSERT_TRUE(nav().Bake(moved));
  const std::string fresh = Stored();
  std::string broken = file;
  // This file is stale for the moved geometry as well as damaged, yet the expected message is
  // about the checksum, so the checksum has to be tested before the input hash.
  broken[broken.size() / 2] ^= 0x10;
  const std::pair<std::string_view, const char*> cases[] = {
      {file, "is stale"}, {"", "is missing"}, {broken, "is broken: its tile fails its checksum"}};
  for (auto [stored, why] : cases) {
    // Each round leaves its mesh in the cache, and the next one would find it there and log
    // nothing.
    NavMeshBakeCache::Clear();
    LogCapture log;
    ASSERT_TRUE(nav().Bake(moved, {}, stored, "navmesh/Moved.navmesh"));
    EXPECT_TRUE(Stored() == fresh) << why;
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].type, LogType::Warning);
    EXPECT_TRUE(log.Contains(why)) << log.lines()[0].text;
    EXPECT_TRUE(log.Contains("navmesh/Moved.navmesh")) << log.lines()[0].text;
    EXPECT_TRUE(log.Contains("quillfen bake-navmesh")) << log.lines()[0].text;
  }
}

// The ads switch the debug log off at start; a refused stored navmesh is still said.
TEST_F(NavMeshBakeFileTest, ARefusedStoredBakeIsReportedWithTheLogSwitchedOff) {
  NavMeshBakeCache::Clear();
  LogCapture log;
  Debug::SetLogEnabled(false);
  ASSERT_TRUE(nav().Bake(geometry, {}, "not a navmesh", "navmesh/Split.navmesh"));
  EXPECT_TRUE(log.Contains("navmesh/Split.navmesh"));
}

// Writes the checksum again after a change, so the checks behind it are reached.
void Reseal(std::string& file) {
  // The checksum is FNV-1a over everything after the header, stored in bytes 24 to 31 with the
  // lowest byte first: a value ending in 0x08 puts 0x08 in byte 24. Call it after the last change
  // to the tile, or the read stops at the checksum.
  Fnv1a h;
  h.Add(file.data() + NavMeshBakeFile::kHeaderSize, file.size() - NavMeshBakeFile::kHeaderSize);
  for (int i = 0; i < 8; ++i) file[24 + i] = static_cast<char>((h.value() >> (8 * i)) & 0xff);
}

// Detour 1.5.1's tile: a header of 15 ints and 10 floats, then vertices (12 bytes), polygons (32,
// starting with a link index and the corners' vertex indices), links (12) and detail meshes (12,
// with the triangle count at byte 9).
constexpr std::size_t kTile = NavMeshBakeFile::kHeaderSize;
// Each header int takes 4 bytes, so the version, as the second, is at 4, and the three counts, as
// the seventh to ninth, are at 24, 28 and 32.
constexpr std::size_t kDetourVersion = kTile + 4, kPolyCount = kTile + 24, kVertCount = kTile + 28,
                      kLinkCount = kTile + 32;
// The 15 ints fill 60 bytes. The climb is the third float, at 60 + 8 = 68, and the quantisation
// factor the tenth, at 60 + 36 = 96, so the header ends at 100, where the vertices begin.
constexpr std::size_t kWalkableClimb = kTile + 68, kQuantFactor = kTile + 96;
constexpr std::size_t kVertices = kTile + 100;

// Copies the bytes because an offset into a string need not be aligned for a float.
void SetFloat(std::string& file, std::size_t at, float value) { std::memcpy(file.data() + at, &value, sizeof(value)); }

int GetInt(const std::string& file, std::size_t at) {
  int value;
  std::memcpy(&value, file.data() + at, sizeof(value));
  return value;
}
void SetInt(std::string& file, std::size_t at, int value) { std::memcpy(file.data() + at, &value, sizeof(value)); }

// One way to spoil a file. The name becomes part of the test's name, so it must be unique and made
// of letters and digits; message is a fragment the error has to contain.
struct Damage {
  const char* name;
  std::function<void(std::string& file)> apply;
  const char* message;
};

class DamagedFileTest : public NavMeshBakeFileTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedFileTest, IsRefusedWithAMessage) {
  // Each case gets a file freshly baked by SetUp and reads it with the matching hash, so the
  // damage is the sole reason for a refusal.
  GetParam().apply(file);
  std::string error;
  EXPECT_EQ(NavMeshBakeFile::Read(file, hash, error), nullptr);
  EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

// Damage to the size, the file header or the checksum is reported as it is. Cases aimed at the
// tile's contents call Reseal, or they would all end as checksum errors.
const Damage kDamages[] = {
    {"Empty", [](std::string& f) { f.clear(); }, "broken: 0 bytes, shorter than"},
    {"CutInsideTheHeader", [](std::string& f) { f.resize(20); }, "shorter than"},
    {"Truncated", [](std::string& f) { f.pop_back(); }, "follow the header"},
    {"Longer", [](std::string& f) { f.push_back('\0'); }, "follow the header"},
    {"WrongMagic", [](std::string& f) { f[0] = 'X'; }, "not a stored navmesh"},
    {"WrongVersion", [](std::string& f) { f[4] = 9; }, "format version 9"},
    {"FlippedTileByte", [](std::string& f) { f[f.size() / 2] ^= 0x10; }, "checksum"},
    {"OtherInputs", [](std::string& f) { f[8] ^= 1; }, "stale"},
    {"WrongDetourVersion",
     [](std::string& f) {
       SetInt(f, kDetourVersion, 99);
       Reseal(f);
     },
     "Detour format 99"},
    {"CountsBeyondTheTile",
     [](std::string& f) {
       // Claims 1000 more vertices, 12000 bytes, than the tile holds.
       SetInt(f, kVertCount, GetInt(f, kVertCount) + 1000);
       Reseal(f);
     },
     "do not add up"},
    {"PolygonCornerOutsideTheTile",
     [](std::string& f) {
       const int vertices = GetInt(f, kVertCount);
       const auto pastTheLast = static_cast<unsigned short>(vertices);
       // Valid indices end at vertices - 1, so the count itself is the first one outside. The
       // write skips the vertex array and the first polygon's 4-byte link index: with 20 vertices
       // it lands 240 + 4 bytes after kVertices.
       std::memcpy(f.data() + kVertices + 12 * vertices + 4, &pastTheLast, sizeof(pastTheLast));
       Reseal(f);
     },
     "points outside the tile"},
    {"NaNQuantisationFactor",
     [](std::string& f) {
       SetFloat(f, kQuantFactor, std::numeric_limits<float>::quiet_NaN());
       Reseal(f);
     },
     "quantisation factor is not finite"},
    {"InfiniteClimb",
     [](std::string& f) {
       SetFloat(f, kWalkableClimb, std::numeric_limits<float>::infinity());
       Reseal(f);
     },
     "agent sizes are not finite"},
    {"NaNVertex",
     [](std::string& f) {
       // Four bytes in is the y of the first vertex.
       SetFloat(f, kVertices + 4, std::numeric_limits<float>::quiet_NaN());
       Reseal(f);
     },
     "vertex 0 is not finite"},
    {"DetailMeshWithoutTriangles",  // Detour reads through a null pointer on such a polygon
     [](std::string& f) {
       // The detail meshes follow the three arrays before them. With 10 vertices, 4 polygons and 8
       // links they start 120 + 128 + 96 = 344 bytes after kVertices.
       const std::size_t details =
           kVertices + 12 * GetInt(f, kVertCount) + 32 * GetInt(f, kPolyCount) + 12 * GetInt(f, kLinkCount);
       f[details + 9] = 0;
       Reseal(f);
     },
     "has no triangles"},
};

INSTANTIATE_TEST_SUITE_P(Files, DamagedFileTest, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<Damage>& param) { return std::string(param.param.name); });

}  // namespace
