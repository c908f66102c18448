// Skinned meshes on their way to the GPU: smooth indexed geometry that keeps its bones and
// weights, and the bone palette each draw gets, shared by the parts of one character.
#include <gtest/gtest.h>

#include <cmath>

#include "frontend/DrawList.h"
#include "frontend/MeshGeometry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderHint.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace {
// Two bones, the second a unit above the first; every vertex follows the second.
MeshPtr TwoBoneMesh() {
  auto mesh = Mesh::Triangles({{0, 1, 0}, {1, 1, 0}, {0, 1, 1}}, {0, 1, 2});
  mesh->normals = {Vec3::up, Vec3::up, Vec3::up};
  mesh->uvs = {{0, 0}, {1, 0}, {0, 1}};
  mesh->boneIndices = {{1, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}};
  mesh->boneWeights = {{1, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}};
  mesh->bindposes = {Matrix4x4(1), glm::translate(Matrix4x4(1), Vector3(0, -1, 0))};
  return mesh;
}

void ExpectNear(const Matrix4x4& a, const Matrix4x4& b) {
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) EXPECT_NEAR(a[c][r], b[c][r], 1e-5f) << c << "," << r;
}
}  // namespace

TEST(SkinningTest, SmoothGeometryKeepsItsIndicesBonesAndWeights) {
  const MeshPtr mesh = TwoBoneMesh();
  const MeshGeometry g = BuildMeshGeometry(*mesh);
  ASSERT_EQ(g.vertices.size(), 3u);
  EXPECT_EQ(g.indices, (std::vector<std::uint32_t>{0, 1, 2}));
  EXPECT_EQ(g.vertices[1].uv, Vector2(1, 0));
  EXPECT_EQ(g.vertices[2].normal, Vec3::up);
  EXPECT_EQ(g.vertices[0].bones, Vector4(1, 0, 0, 0));
  EXPECT_EQ(g.vertices[0].weights, Vector4(1, 0, 0, 0));
  // A rigid custom mesh is still drawn flat and unskinned.
  const MeshGeometry flat = BuildMeshGeometry(*Mesh::Triangles({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 2, 1}));
  EXPECT_EQ(flat.vertices[0].weights, Vector4(0));
}

TEST(SkinningTest, EachDrawGetsItsBonesMovesFromRestSharedByThePartsOfOneBody) {
  Engine engine;
  GameObject& body = GameObject::Create("Body");
  body.transform().SetPosition({5, 0, 2});
  GameObject& hip = GameObject::Create("hip");
  hip.transform().SetParent(&body.transform(), false);
  GameObject& chest = GameObject::Create("chest");
  chest.transform().SetParent(&hip.transform(), false);
  chest.transform().SetLocalPosition({0, 1, 0});
  const MeshPtr mesh = TwoBoneMesh();
  for (const char* part : {"Fur", "Face"}) {
    GameObject& go = GameObject::Create(part);
    go.transform().SetParent(&body.transform(), false);
    auto& r = go.AddComponent<SkinnedMeshRenderer>();
    r.mesh = mesh;
    r.bones = {Ref<Transform>(&hip.transform()), Ref<Transform>(&chest.transform())};
  }
  DrawList list;
  CollectDrawList(list, {});
  ASSERT_EQ(list.opaque.size(), 2u);
  EXPECT_EQ(list.opaque[0].bonesOffset, list.opaque[1].bonesOffset);
  ASSERT_EQ(list.bonePalette.size(), 2u);
  ExpectNear(list.bonePalette[1], Matrix4x4(1));  // at rest, the mesh stays as modelled

  chest.transform().SetLocalRotation(Quat::Euler(0, 0, 90));
  CollectDrawList(list, {});
  const Matrix4x4& m = list.bonePalette[static_cast<size_t>(list.opaque[0].bonesOffset + 1)];
  // A vertex on the chest bone's axis stays put when the bone turns about its own head.
  const Vector3 onAxis(m * Vector4(0, 1, 0, 1));
  EXPECT_NEAR(glm::distance(onAxis, Vector3(0, 1, 0)), 0, 1e-5f);
  const Vector3 beside(m * Vector4(1, 1, 0, 1));
  EXPECT_NEAR(glm::distance(beside, Vector3(0, 2, 0)), 0, 1e-5f);

  Object::Destroy(chest);
  engine.Step(1.0 / 60);
  CollectDrawList(list, {});
  EXPECT_EQ(list.opaque[0].bonesOffset, -1);  // a lost bone: drawn as modelled
}

TEST(DrawListTest, TreeTrunksGetFoliagePuffsAsDrawsOnly) {
  Engine engine;
  const MaterialPtr bark = Material::Create("Bark", {0.35f, 0.28f, 0.18f}, SurfaceHint::Climbable);
  struct Case {
    const char* name;
    MeshKind kind;
    bool trunk;
    std::size_t draws;
  };
  const Case cases[] = {{"Tree1", MeshKind::Box, true, 2},
                        {"VineWall", MeshKind::Box, false, 1},
                        {"Tree2", MeshKind::Wedge, true, 1},
                        {"Tree3", MeshKind::Box, false, 1}};  // a name alone is no trunk
  for (const Case& c : cases) {
    GameObject& go = GameObject::Create(c.name);
    if (c.trunk) go.AddComponent<RenderHint>(RenderRole::Trunk);
    auto& r = go.AddComponent<MeshRenderer>();
    r.mesh = Mesh::Primitive(c.kind, {1.5f, 8, 1.5f});
    r.SetSharedMaterial(bark);
    const std::size_t objects = engine.objects().size();
    DrawList list;
    CollectDrawList(list, {});
    EXPECT_EQ(list.opaque.size(), c.draws) << c.name;
    EXPECT_EQ(engine.objects().size(), objects) << c.name;
    for (std::size_t i = 1; i < list.opaque.size(); ++i) {
      const MeshDraw& crown = list.opaque[i];
      EXPECT_EQ(crown.surface, WorldSurface::Foliage);
      EXPECT_EQ(crown.model, list.opaque[0].model) << "the crown is made in the trunk's space";
      // Every puff sits round the trunk's top, none straight over its middle: its triangles (a
      // hundred a puff) lie high, and none crosses the trunk's axis above the top.
      ASSERT_EQ(crown.mesh->triangles.size() / 3, static_cast<std::size_t>(kCrownPuffs * 100));
      for (const Vector3& v : crown.mesh->vertices) {
        EXPECT_GT(v.y, 1.5f);
        if (v.y > 4.f) {
          EXPECT_GT(std::hypot(v.x, v.z), 0.15f);
        }
      }
    }
    go.SetActive(false);
  }
}
