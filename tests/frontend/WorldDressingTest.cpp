// The arena's dressing in the window: rope bridges drawn over their pieces' boxes, and props
// scattered round the walls and on open ground, fixed by the layout and kept off the places the
// match needs to see.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "frontend/ArenaProps.h"
#include "frontend/DrawList.h"
#include "frontend/MeshGeometry.h"
#include "frontend/RopeBridgeMesh.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/QualitySettings.h"

namespace {
// Checks rope bridge and prop meshes by their vertices, and the draw list by the meshes that reach
// it. The prop tests scatter one small yard and hold the vertices against the footprints of that
// yard's own pieces, which they pick by index, so the order of the pieces matters. The draw list
// tests start from mesh renderers in an engine instead and look at which meshes come out, by name
// or by pointer.
Matrix4x4 At(const Vector3& p, float yawDegrees = 0) {
  return glm::rotate(glm::translate(Matrix4x4(1), p), glm::radians(yawDegrees), Vec3::up);
}

// A 30 x 30 yard with its top at 0: a wall, a rock, a ramp and a spawn point by the wall.
ArenaLayout Yard() {
  ArenaLayout layout;
  // Tests below read index 1 as the wall, 2 as the rock and 3 as the ramp. A piece is placed by
  // its centre: the wall, 4 tall at y 2, stands from 0 to 4.
  layout.pieces = {{At({0, -0.5f, 0}), {30, 1, 30}, WorldSurface::Ground},
                   {At({0, 2, 10}), {20, 4, 1}, WorldSurface::Climbable},
                   {At({-6, 0.75f, -4}, 30), {3, 1.5f, 2}, WorldSurface::Obstacle},
                   {At({8, 0.5f, -6}), {3, 1, 4}, WorldSurface::Ground, true}};
  // Checked below as a centre and half extents: x 2.8 to 5.2 and z 7.8 to 10.2, which reaches
  // across the wall's near face at z 9.5, where props would otherwise gather.
  layout.keepOuts = {{{4, 0, 9}, Vector3(1.2f)}};
  return layout;
}

// Joins the batches in order, so two scatters compare equal only if their batches and vertices
// also come in the same order.
std::vector<Vector3> Vertices(const std::vector<PropBatch>& batches) {
  std::vector<Vector3> all;
  for (const PropBatch& b : batches) all.insert(all.end(), b.mesh->vertices.begin(), b.mesh->vertices.end());
  return all;
}

// Takes the point into the piece's own space, so the turned rock is tested along its own sides.
// Height is ignored, and the margin widens the footprint on every side.
bool Inside(const Vector3& p, const Matrix4x4& model, const Vector3& size, float margin) {
  const Vector3 local(glm::inverse(model) * Vector4(p, 1));
  return std::abs(local.x) < size.x * 0.5f + margin && std::abs(local.z) < size.z * 0.5f + margin;
}
}  // namespace

TEST(RopeBridgeTest, PlanksSpanThePieceOnItsTopUnderSaggingRails) {
  const Vector3 sizes[] = {{2.5f, 0.2f, 2.4f}, {2, 0.2f, 6}, {8, 0.3f, 2}};
  for (const Vector3& size : sizes) {
    const RopeBridgeMeshes bridge = BuildRopeBridge(size);
    // The longer horizontal side is the way across: 2.5 by 2.4 runs along X, 2 by 6 along Z.
    const bool alongZ = size.z > size.x;
    const float length = alongZ ? size.z : size.x, top = size.y * 0.5f;
    // The start values lie far beyond the mesh, so a filter that lets no vertex through makes the
    // checks fail instead of passing on nothing.
    float deckTop = -1e9f, spanLow = 1e9f, spanHigh = -1e9f;
    for (const Vector3& v : bridge.wood->vertices) {
      // Nothing leaves the box's footprint or goes below its foot.
      EXPECT_LE(std::abs(v.x), size.x * 0.5f + 1e-3f) << size.x;
      EXPECT_LE(std::abs(v.z), size.z * 0.5f + 1e-3f) << size.x;
      EXPECT_GE(v.y, -top - 1e-3f);
      const float span = alongZ ? v.z : v.x;
      if (std::abs(span) < length * 0.5f - 0.2f) deckTop = std::max(deckTop, v.y);  // clear of the posts
      spanLow = std::min(spanLow, span);
      spanHigh = std::max(spanHigh, span);
    }
    EXPECT_NEAR(deckTop, top, 0.015f) << "the planks are walked where the collider's top is";
    // Stricter than the check before it on the upper side: a plank may lie up to 0.015 under the
    // collider's top but may not stand above it.
    EXPECT_LE(deckTop, top + 1e-4f);
    EXPECT_GT(spanHigh - spanLow, length * 0.98f);
    // The rails hang lowest midway, above the deck and below the rail's height at the posts.
    float middle = 1e9f, ends = -1e9f;
    for (const Vector3& v : bridge.rope->vertices) {
      EXPECT_GE(v.y, top - 1e-3f);
      const float span = std::abs(alongZ ? v.z : v.x);
      // The height test keeps low rope from being taken for a rail: on a piece 0.2 thick the top
      // is at 0.1, so only rope above 0.4 counts.
      if (span < 0.1f && v.y > top + 0.3f) middle = std::min(middle, v.y);
      ends = std::max(ends, v.y);
    }
    EXPECT_LT(middle, ends - 0.05f) << size.x;
    EXPECT_GT(middle, top + 0.5f) << size.x;
  }
}

// Both objects carry the same box, so only the surface hint can tell the bridge from the block.
TEST(DrawListTest, ARopeBridgePieceIsDrawnAsABridgeAndAPlainPieceAsBefore) {
  Engine engine;
  GameObject& bridge = GameObject::Create("Bridge");
  bridge.transform().SetPosition({3, 1, 2});
  auto& br = bridge.AddComponent<MeshRenderer>();
  br.mesh = Mesh::Primitive(MeshKind::Box, {2, 0.2f, 6});
  br.SetSharedMaterial(Material::Create("Deck", {0.55f, 0.4f, 0.24f}, SurfaceHint::RopeBridge));
  GameObject& block = GameObject::Create("Block");
  auto& bl = block.AddComponent<MeshRenderer>();
  bl.mesh = Mesh::Primitive(MeshKind::Box, {2, 0.2f, 6});
  bl.SetSharedMaterial(Material::Create("RopeBridge", {0.55f, 0.4f, 0.24f}));  // the name alone is nothing
  const std::size_t objects = engine.objects().size();
  DrawList list;
  CollectDrawList(list, {});
  // Two draws for the bridge, wood and rope, and one for the block.
  ASSERT_EQ(list.opaque.size(), 3u);
  EXPECT_EQ(list.opaque[0].mesh->name, "RopeBridgeWood");
  EXPECT_EQ(list.opaque[1].mesh->name, "RopeBridgeRope");
  // Column 3 of a glm matrix holds the translation.
  EXPECT_EQ(Vector3(list.opaque[0].model[3]), Vector3(3, 1, 2));
  EXPECT_EQ(list.opaque[2].mesh, bl.mesh.get());
  // Drawing a bridge must not add objects to the scene.
  EXPECT_EQ(engine.objects().size(), objects);
  // Another frame draws the same bridge meshes.
  const Mesh* wood = list.opaque[0].mesh;
  CollectDrawList(list, {});
  // The same pointer means the mesh was kept, not built again for the frame.
  EXPECT_EQ(list.opaque[0].mesh, wood);
}

TEST(ArenaPropsTest, TheSameLayoutScattersTheSamePropsAndAnotherOneOthers) {
  const std::vector<Vector3> first = Vertices(ScatterProps(Yard()));
  EXPECT_EQ(Vertices(ScatterProps(Yard())), first);
  ArenaLayout moved = Yard();
  // The wall slides one unit along X; that alone must change both the signature and the scatter.
  moved.pieces[1].model = At({1, 2, 10});
  EXPECT_NE(moved.Signature(), Yard().Signature());
  EXPECT_NE(Vertices(ScatterProps(moved)), first);
  EXPECT_TRUE(ScatterProps(ArenaLayout{}).empty());
}

// Each vertex is checked, not each prop's centre, so a prop that merely leans into a forbidden
// place fails too.
TEST(ArenaPropsTest, PropsLineTheWallsStayLowAndKeepOffRampsAndKeptOutPlaces) {
  for (WorldTheme theme : {WorldTheme::Grass, WorldTheme::Sand, WorldTheme::Stone}) {
    ArenaLayout layout = Yard();
    layout.theme = theme;
    const std::vector<PropBatch> batches = ScatterProps(layout);
    ASSERT_FALSE(batches.empty());
    int atWall = 0;
    for (const Vector3& v : Vertices(batches)) {
      EXPECT_GE(v.y, -0.5f);  // rocks sit a little sunk
      EXPECT_LE(v.y, kWallPropHeight);
      const ArenaPiece& wall = layout.pieces[1];
      const bool nearWall =
          Inside(v, wall.model, wall.size, 2.5f) || Inside(v, layout.pieces[2].model, layout.pieces[2].size, 2.5f);
      if (!nearWall) {
        EXPECT_LE(v.y, kOpenPropHeight) << v.x << "," << v.z;
      }
      // Counts vertices in the strip one unit wide round the wall but not within it: z 8.5 to
      // 11.5, less the wall's own 9.5 to 10.5.
      if (Inside(v, wall.model, wall.size, 1.f) && !Inside(v, wall.model, wall.size, 0)) ++atWall;
      // Off the ramp and its sides, and out of the spawn point's place.
      EXPECT_FALSE(Inside(v, layout.pieces[3].model, layout.pieces[3].size, 0.5f)) << v.x << "," << v.z;
      EXPECT_FALSE(std::abs(v.x - 4) < 1.2f && std::abs(v.z - 9) < 1.2f) << v.x << "," << v.z;
    }
    EXPECT_GT(atWall, 100) << static_cast<int>(theme);
  }
}

namespace {
// The result points into the given vector, which must outlive it; null when no batch has the name.
const PropBatch* BatchNamed(const std::vector<PropBatch>& batches, const std::string& name) {
  for (const PropBatch& b : batches)
    if (b.mesh->name == name) return &b;
  return nullptr;
}
}  // namespace

// Leaving small props out must not shift the placing of the rest, so a change to the scattering
// order can break this test.
TEST(ArenaPropsTest, WithoutSmallPropsTheGrassAndPebblesGoAndEveryOtherPropKeepsItsPlace) {
  for (WorldTheme theme : {WorldTheme::Grass, WorldTheme::Sand, WorldTheme::Stone}) {
    ArenaLayout layout = Yard();
    layout.theme = theme;
    const std::vector<PropBatch> all = ScatterProps(layout);
    layout.smallProps = false;
    EXPECT_NE(layout.Signature(), Yard().Signature()) << "the props are scattered again at the other detail";
    const std::vector<PropBatch> large = ScatterProps(layout);
    ASSERT_NE(BatchNamed(all, "PropGrass"), nullptr);
    EXPECT_EQ(BatchNamed(large, "PropGrass"), nullptr) << static_cast<int>(theme);
    std::size_t allTriangles = 0, largeTriangles = 0;
    for (const PropBatch& b : all) allTriangles += b.mesh->triangles.size();
    for (const PropBatch& b : large) {
      largeTriangles += b.mesh->triangles.size();
      // What stays is what was there: the same vertices, none moved.
      const PropBatch* full = BatchNamed(all, b.mesh->name);
      ASSERT_NE(full, nullptr) << b.mesh->name;
      // Exact equality, without a tolerance: a prop moved by the least rounding counts as moved.
      for (const Vector3& v : b.mesh->vertices)
        EXPECT_NE(std::find(full->mesh->vertices.begin(), full->mesh->vertices.end(), v), full->mesh->vertices.end())
            << b.mesh->name;
    }
    // Whole numbers stand in for a ratio of 0.7: of 1000, fewer than 700 may stay.
    EXPECT_LT(largeTriangles * 10, allTriangles * 7) << "at least 30% fewer triangles, theme "
                                                     << static_cast<int>(theme);
    EXPECT_GT(largeTriangles, 0u);
  }
}

// A single renderer with the ground hint is enough for props to appear, so the quality level is
// the only thing that changes between rounds.
TEST(ArenaPropsTest, OnlyTheLowQualityLevelLeavesTheSmallPropsOut) {
  Engine engine;
  GameObject& ground = GameObject::Create("Ground");
  auto& r = ground.AddComponent<MeshRenderer>();
  r.mesh = Mesh::Primitive(MeshKind::Box, {30, 1, 30});
  r.SetSharedMaterial(Material::Create("Ground", {0.4f, 0.6f, 0.3f}, SurfaceHint::Ground));
  for (int level : {0, 1, 2}) {
    QualitySettings::SetQualityLevel(level);
    DrawList list;
    CollectDrawList(list, {});
    bool grass = false;
    for (const MeshDraw& d : list.opaque) grass = grass || d.mesh->name == "PropGrass";
    EXPECT_EQ(grass, level > 0) << QualitySettings::names()[static_cast<std::size_t>(level)];
  }
}
