#include "scenes/arena/ArenaSceneBuilder.h"

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/models/ModelInstance.h"
#include "platform/models/ModelLibrary.h"
#include "platform/navigation/NavMeshBakeFile.h"
#include "platform/navigation/NavigationService.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/EnvironmentLighting.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderHint.h"
#include "scenes/arena/ArenaGeometry.h"
#include "scenes/arena/ArenaLoader.h"
#include "scenes/arena/ArenaScenes.h"

namespace {

// One shared material per kind of surface, coloured from the arena's palette.
struct ArenaMaterials {
  explicit ArenaMaterials(const ArenaPalette& p)
      : ground(Material::Create("ArenaGround", p.ground, SurfaceHint::Ground)),
        wall(Material::Create("ArenaClimbable", p.wall, SurfaceHint::Climbable)),
        obstacle(Material::Create("ArenaObstacle", Mix(p.ground, p.wall), SurfaceHint::Obstacle)),
        banana(Material::Create("Banana", {1.f, 0.85f, 0.2f})),
        dropZone(Material::Create("DropZone", {1.f, 0.9f, 0.3f, 0.35f})),
        dropRing(Material::Create("DropZoneRing", {1.f, 0.92f, 0.35f, 0.5f})),
        bananaGlow(Material::Create("BananaGlow", {1.f, 0.9f, 0.3f, 0.16f})),
        beam(Material::Create("DropZoneBeam", {1.f, 0.95f, 0.5f, 0.22f})),
        ropeBridge(Material::Create("RopeBridge", {0.55f, 0.4f, 0.24f}, SurfaceHint::RopeBridge)) {}
  const MaterialPtr& For(const GeometryPiece& piece) const {
    if (piece.dress == PieceDress::RopeBridge) return ropeBridge;
    return piece.surface == SurfaceKind::Ground          ? ground
           : piece.surface == SurfaceKind::ClimbableWall ? wall
                                                         : obstacle;
  }
  static Color Mix(const Color& a, const Color& b) { return {(a.r + b.r) / 2, (a.g + b.g) / 2, (a.b + b.b) / 2}; }
  MaterialPtr ground, wall, obstacle, banana, dropZone, dropRing, bananaGlow, beam, ropeBridge;
};

void AddRenderer(GameObject& go, MeshPtr mesh, const MaterialPtr& material) {
  auto& r = go.AddComponent<MeshRenderer>();
  r.mesh = std::move(mesh);
  r.SetSharedMaterial(material);
}

constexpr float kBeamWidth = 0.5f;  // units
constexpr float kBeamHeight = 14;   // units

constexpr float kRingHeight = 0.04f;      // units: a glow on the floor, below any monkey's knees
constexpr float kBananaLookScale = 0.8f;  // the model at this scale is about 0.5 units long
constexpr float kGlowDiameter = 0.8f;     // units

// The curved banana of the "props" model, tilted so its curve shows from a player's eye, in a soft
// glow that finds it from afar; a capsule when the model cannot be read.
void AddBananaLook(GameObject& banana, const ArenaMaterials& materials) {
  if (const ModelPtr props = ModelLibrary::Get("props")) {
    GameObject& look = GameObject::Create("BananaLook");
    look.transform().SetParent(&banana.transform(), false);
    look.transform().SetLocalRotation(Quat::Euler(0, 0, 25));
    look.transform().SetLocalScale(Vector3(kBananaLookScale));
    if (!InstantiateModel(*props, look.transform(), "Banana").renderers.empty()) {
      GameObject& glow = GameObject::Create("BananaGlow");
      glow.transform().SetParent(&look.transform(), false);
      AddRenderer(glow, Mesh::Primitive(MeshKind::Sphere, Vector3(kGlowDiameter / kBananaLookScale), "BananaGlow"),
                  materials.bananaGlow);
      glow.GetComponent<MeshRenderer>()->castShadows = false;
      return;
    }
    Object::Destroy(look);
  }
  AddRenderer(banana, Mesh::Primitive(MeshKind::Capsule, {0.25f, 0.7f, 0.25f}, "Banana"), materials.banana);
}

int LayerOf(SurfaceKind surface) {
  switch (surface) {
    case SurfaceKind::Ground:
      return Layer::Ground;
    case SurfaceKind::ClimbableWall:
      return Layer::Wall;
    case SurfaceKind::Obstacle:
      return Layer::Default;
  }
  // Reached only when the value matches no enumerator; it gives that case a layer too.
  return Layer::Default;
}

// Position and rotation are in world space, so the parent is set first and the pose after it. The
// jail shows why: its pieces have world positions although their parent stands at the jail point.
// Taken as local, a wall meant for x = 13 under a jail at x = 10 would land at 23.
GameObject& Child(Transform& parent, std::string name, const Vector3& position,
                  const Quaternion& rotation = Quat::identity) {
  GameObject& go = GameObject::Create(std::move(name));
  go.transform().SetParent(&parent, false);
  go.transform().SetPositionAndRotation(position, rotation);
  return go;
}

void AddPiece(Transform& parent, const GeometryPiece& piece, const std::string& name, const ArenaMaterials& materials) {
  const Quaternion rotation = Quat::Euler(piece.rotation);
  GameObject& go = Child(parent, name, piece.position, rotation);
  go.layer = LayerOf(piece.surface);
  const bool box = piece.shape == ShapeKind::Box;
  AddRenderer(go, Mesh::Primitive(box ? MeshKind::Box : MeshKind::Wedge, piece.size), materials.For(piece));
  // The arenas' trees are climbable boxes named "Tree...": the renderer gives them a crown.
  if (box && piece.surface == SurfaceKind::ClimbableWall && name.starts_with("Tree"))
    go.AddComponent<RenderHint>(RenderRole::Trunk);
  if (box) {
    go.AddComponent<BoxCollider>(piece.size);
    return;
  }
  LocalMesh mesh = WedgeMesh(piece.size);
  go.AddComponent<MeshCollider>(std::move(mesh.vertices), std::move(mesh.indices));
}

// A place of the match that no dressing prop may cover.
GameObject& KeptClear(GameObject& go) {
  go.AddComponent<RenderHint>(RenderRole::KeepOutSpot);
  return go;
}

// Switches only the colliders already on the object, so callers add theirs first. Returning the
// object lets the call sit inside a larger expression.
GameObject& Trigger(GameObject& go, int layer) {
  go.layer = layer;
  for (Collider* c : go.GetComponents<Collider>()) c->SetIsTrigger(true);
  return go;
}

}  // namespace

ArenaRefs BuildArenaScene(int index) {
  ArenaLoadResult loaded = ArenaLoader::Load(index);
  if (!loaded.ok()) {
    Debug::LogError("arena not built: " + loaded.error);
    ArenaRefs refused;
    refused.error = loaded.error;
    return refused;
  }
  return BuildArenaScene(*loaded.arena, ArenaSceneName(index));
}

ArenaRefs BuildArenaScene(const ArenaData& arena, const std::string& rootName) {
  ConstructionBatch batch;  // every object is made before any wakes, as in a scene load
  ArenaRefs refs;
  refs.arena = arena;
  GameObject& root = GameObject::Create(rootName);
  refs.root = root;
  Transform& top = root.transform();

  const ArenaMaterials materials(arena.palette);
  Transform& geometry = Child(top, "Geometry", Vec3::zero).transform();
  for (size_t i = 0; i < arena.geometry.size(); ++i) {
    const GeometryPiece& piece = arena.geometry[i];
    AddPiece(geometry, piece, piece.name.empty() ? "Piece_" + std::to_string(i) : piece.name, materials);
  }
  GameObject& pen = Child(top, "Jail", arena.jail.point);
  pen.AddComponent<RenderHint>(RenderRole::SeeThrough);
  Transform& jail = pen.transform();
  for (const GeometryPiece& piece : JailPieces(arena.jail)) AddPiece(jail, piece, piece.name, materials);
  refs.jailPoint = jail;

  Transform& spawns = Child(top, "SpawnPoints", Vec3::zero).transform();
  for (size_t i = 0; i < arena.spawnPoints.size(); ++i) {
    const SpawnPoint& s = arena.spawnPoints[i];
    refs.spawnPoints.emplace_back(
        KeptClear(Child(spawns, "SpawnPoint_" + std::to_string(i), s.position, Quat::Euler(0, s.yaw, 0))).transform());
  }

  Transform& bananas = Child(top, "Bananas", Vec3::zero).transform();
  Transform& zones = Child(top, "DropZones", Vec3::zero).transform();
  for (size_t i = 0; i < arena.bananas.size(); ++i) {
    const BananaData& b = arena.bananas[i];
    GameObject& banana =
        KeptClear(Child(bananas, "Banana_" + std::to_string(i), b.position + Vector3(0, kBananaLift, 0)));
    banana.AddComponent<SphereCollider>(kBananaRadius);
    AddBananaLook(banana, materials);
    refs.bananas.emplace_back(Trigger(banana, Layer::Banana));

    const Vector3 size = b.dropZone.size;
    GameObject& zone = Child(zones, "DropZone_" + std::to_string(i), b.dropZone.position + Vector3(0, size.y / 2, 0));
    zone.AddComponent<BoxCollider>(size);
    zone.AddComponent<RenderHint>(RenderRole::DropPoint);
    // The zone's box is not drawn (a monkey inside it would be washed out); it still tells the
    // window the zone's size, which draws the arena's own kind of drop point there.
    AddRenderer(zone, Mesh::Primitive(MeshKind::Box, size), materials.dropZone);
    zone.GetComponent<MeshRenderer>()->SetEnabled(false);
    // A glowing ring on the floor and a beam of light over the zone, seen across the arena while
    // the zone is open for its carrier.
    GameObject& ring = Child(zone.transform(), "Ring", b.dropZone.position + Vector3(0, kRingHeight / 2, 0));
    AddRenderer(ring, Mesh::Primitive(MeshKind::Cylinder, {size.x * 1.15f, kRingHeight, size.z * 1.15f}, "DropRing"),
                materials.dropRing);
    ring.GetComponent<MeshRenderer>()->castShadows = false;
    GameObject& beam = Child(zone.transform(), "Beam", zone.transform().position() + Vector3(0, kBeamHeight / 2, 0));
    AddRenderer(beam, Mesh::Primitive(MeshKind::Cylinder, {kBeamWidth, kBeamHeight, kBeamWidth}, "Beam"),
                materials.beam);
    beam.GetComponent<MeshRenderer>()->castShadows = false;
    Trigger(zone, Layer::DropZone).SetActive(false);
    refs.dropZones.emplace_back(zone);
  }

  GameObject& cutscene = Child(top, "StartCutscene", Vec3::zero);
  cutscene.SetActive(false);
  refs.startCutscene = cutscene;

  for (size_t i = 0; i < arena.jumpLinks.size(); ++i) {
    const JumpLink& link = arena.jumpLinks[i];
    refs.jumpLinks.push_back({KeptClear(Child(top, "JumpStart_" + std::to_string(i), link.from)),
                              KeptClear(Child(top, "JumpTarget_" + std::to_string(i), link.to))});
  }

  refs.setupHolder = Child(top, "SceneSetupController", Vec3::zero);
  // The renderer lights the world from what the scene publishes.
  auto& lighting = root.AddComponent<EnvironmentLighting>();
  lighting.sky = arena.palette.sky;
  lighting.ground = arena.palette.ground;
  lighting.sunDirection = Vec3::Normalized(arena.lightDirection);
  // Arenas ship with their navmesh baked (`quillfen bake-navmesh`), stored under the scene's name.
  const std::string storedName = NavMeshBakeFile::ResourceName(rootName);
  const std::string stored =
      Resources::Load(storedName, NavMeshBakeFile::kHeaderSize + NavMeshBakeFile::kMaxTileBytes).value_or("");
  refs.navMeshBaked = Engine::Current().Service<NavigationService>().Bake(NavGeometry(arena), {}, stored, storedName);
  return refs;
}
