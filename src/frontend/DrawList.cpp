#include "frontend/DrawList.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "frontend/PropMeshBuilder.h"
#include "frontend/SeededRandom.h"

#include "platform/camera/Camera.h"
#include "platform/core/Engine.h"
#include "platform/outline/Outline.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderHint.h"
#include "platform/render/Renderer.h"
#include "platform/render/SeeThrough.h"
#include "platform/render/SkinnedMeshRenderer.h"

Matrix4x4 CameraView::View() const {
  Matrix4x4 world = glm::translate(Matrix4x4(1), position) * glm::mat4_cast(rotation);
  // The camera looks along +Z while glm::perspective expects to look along -Z, so Z is flipped
  // last: a point 5 ahead ends up at z -5.
  return glm::scale(Matrix4x4(1), Vector3(1, 1, -1)) * glm::inverse(world);
}

Matrix4x4 CameraView::Projection(float aspect) const {
  // The floor on the aspect avoids a division by zero for a window without width.
  return glm::perspective(glm::radians(fieldOfView), std::max(aspect, 1e-3f), nearClip, farClip);
}

void DrawList::Clear() {
  opaque.clear();
  transparent.clear();
  particles.clear();
  bonePalette.clear();
  hasCamera = false;
  hasOutlines = false;
}

bool MainCameraView(CameraView& view) {
  Camera* cam = Camera::main();
  // The view is left as it was, so CollectDrawList then sorts from the last camera's place.
  if (!cam) return false;
  view.position = cam->transform().position();
  view.rotation = cam->transform().rotation();
  view.fieldOfView = cam->fieldOfView;
  view.nearClip = cam->nearClipPlane;
  view.farClip = cam->farClipPlane;
  view.dynamicResolution = cam->allowDynamicResolution;
  return true;
}

namespace {

// The outline and the see-through rule come from the renderer's ancestors.
void ApplyAncestry(const GameObject& go, MeshDraw& d, bool& jailed) {
  jailed = false;
  bool faded = false;
  for (const Transform* t = &go.transform(); t; t = t->parent()) {
    const GameObject& o = t->gameObject();
    if (!faded)
      if (const SeeThrough* see = o.GetComponent<SeeThrough>()) {
        faded = true;
        d.opacity = std::clamp(see->opacity, 0.f, 1.f);
      }
    if (!d.outlined)
      if (const Outline* outline = o.GetComponent<Outline>(); outline && outline->enabled()) {
        d.outlined = true;
        d.outlineColor = outline->outlineColor;
        d.outlineWidth = std::clamp(outline->outlineWidth, 0.f, 10.f);
      }
    if (const RenderHint* hint = o.GetComponent<RenderHint>(); hint && hint->role == RenderRole::SeeThrough)
      jailed = true;
  }
}

// The parts of one character share their bones: the palette made for the previous part is
// reused when the bones and the renderer's place are the same.
class BonePalette {
 public:
  explicit BonePalette(std::vector<Matrix4x4>& palette) : palette_(palette) {}

  void Apply(const Renderer& r, MeshDraw& d) {
    const auto* s = dynamic_cast<const SkinnedMeshRenderer*>(&r);
    const Mesh& mesh = *r.mesh;
    // Returning here leaves the draw without bones. Bones and bind poses are paired by index, so
    // their counts must match, and more than kBonePaletteSize bones are refused.
    if (!s || !mesh.skinned() || s->bones.empty() || s->bones.size() != mesh.bindposes.size() ||
        s->bones.size() > static_cast<std::size_t>(kBonePaletteSize))
      return;
    const Transform* first = s->bones.front().get();
    // Sameness is judged by the first bone, the place and the bone count alone, so parts that
    // agree in these must share their other bones and bind poses too.
    if (first && first == lastFirst_ && d.model == lastModel_ && s->bones.size() == lastCount_) {
      d.bonesOffset = lastOffset_;
      d.boneCount = static_cast<int>(lastCount_);
      return;
    }
    const auto offset = palette_.size();
    // Each matrix takes a vertex through its bone to the world and back into the renderer's space,
    // so d.model still applies afterwards as for an unskinned mesh.
    const Matrix4x4 toMesh = glm::inverse(d.model);
    for (std::size_t i = 0; i < s->bones.size(); ++i) {
      const Transform* bone = s->bones[i].get();
      if (!bone) {  // a bone is gone: draw the mesh as it stands
        // Drops the matrices already added for this mesh: if the palette held 40 and the fourth
        // bone is missing, it goes back from 43 to 40.
        palette_.resize(offset);
        return;
      }
      palette_.push_back(toMesh * bone->localToWorldMatrix() * mesh.bindposes[i]);
    }
    d.bonesOffset = static_cast<int>(offset);
    d.boneCount = static_cast<int>(s->bones.size());
    lastFirst_ = first;
    lastModel_ = d.model;
    lastCount_ = s->bones.size();
    lastOffset_ = d.bonesOffset;
  }

 private:
  std::vector<Matrix4x4>& palette_;
  const Transform* lastFirst_ = nullptr;
  Matrix4x4 lastModel_{0};
  std::size_t lastCount_ = 0;
  int lastOffset_ = -1;
};

void AddParticles(const ParticleSystem& ps, std::vector<ParticleDraw>& out) {
  const ParticleBurst& b = ps.burst;
  if (!ps.IsAlive() || b.lifetime <= 0 || ps.time() >= b.lifetime) return;
  float t = ps.time();
  // Alpha falls towards 0 and size towards half over the lifetime: at a quarter of it fade is 0.75
  // and the size factor 0.875.
  float fade = 1 - t / b.lifetime;
  Color c = b.color;
  c.a *= fade;
  for (int i = 0; i < b.count; ++i)
    out.push_back({ParticlePosition(ps.emitPosition(), ps.playCount(), i, b.speed, b.gravity, t),
                   b.size * (0.5f + 0.5f * fade), c});
}
}  // namespace

Vector3 ParticlePosition(const Vector3& origin, unsigned burstSeed, int index, float speed, float gravity, float time) {
  // The position is worked out afresh from seed, index and time, so no particle needs stored state
  // and the same inputs give the same path.
  std::uint32_t h = Mix32(burstSeed * 7919u + static_cast<std::uint32_t>(index) * 104729u + 1u);
  // An even height between -1 and 1 with an even angle spreads the directions evenly over the
  // sphere.
  float z = UnitOf(h) * 2 - 1, a = UnitOf(Mix32(h)) * 2 * Mathf::PI;
  float r = std::sqrt(std::max(0.f, 1 - z * z));
  Vector3 dir(r * std::cos(a), z, r * std::sin(a));
  float spread = 0.6f + 0.4f * UnitOf(Mix32(h ^ 0x9e3779b9u));
  return origin + dir * speed * spread * time - Vector3(0, 0.5f * gravity * time * time, 0);
}

namespace {
bool IsTrunk(const GameObject& go, const Mesh& mesh) {
  const RenderHint* hint = go.GetComponent<RenderHint>();
  return mesh.kind == MeshKind::Box && hint && hint->role == RenderRole::Trunk;
}

// A leafy puff about a unit across, placed by `m`: a few faceted lumps, darker underneath, in a
// hundred triangles.
void AddPuff(PropMeshBuilder& b, const Matrix4x4& m) {
  b.Lump(m * glm::scale(Matrix4x4(1), Vector3(0.4f, 0.36f, 0.4f)), 11, 0.16f, 1);
  for (int i = 0; i < 4; ++i) {
    const float a = static_cast<float>(i) * Mathf::PI * 0.5f + 0.4f;
    const Vector3 at(std::cos(a) * 0.24f, (i % 2 ? 0.1f : -0.06f), std::sin(a) * 0.24f);
    b.Lump(m * glm::scale(glm::translate(Matrix4x4(1), at), Vector3(0.26f)), 17u + static_cast<std::uint32_t>(i), 0.2f,
           1);
  }
}

// The puffs round the top of a trunk of `size`, in the trunk's space, merged into one mesh made
// once per size: a tree's leaves are one draw, which a renderer on the CPU pays for per draw.
const Mesh* CrownOf(const Vector3& size) {
  static std::map<std::pair<float, float>, MeshPtr> kept;
  // Offsets from the trunk's top centre, in trunk widths, and diameters in trunk widths.
  static constexpr float kPuffs[kCrownPuffs][4] = {{1.05f, -0.45f, 0.25f, 1.7f},
                                                   {-0.95f, -0.6f, 0.55f, 1.6f},
                                                   {0.15f, -0.5f, -1.05f, 1.65f},
                                                   {-0.55f, -1.1f, -0.75f, 1.4f},
                                                   {0.6f, -1.15f, 0.95f, 1.35f}};
  const float width = std::max(size.x, size.z);
  MeshPtr& mesh = kept[{width, size.y}];
  if (!mesh) {
    PropMeshBuilder b;
    const Vector3 top(0, size.y * 0.5f, 0);
    for (const auto& p : kPuffs)
      AddPuff(b, glm::scale(glm::translate(Matrix4x4(1), top + Vector3(p[0], p[1], p[2]) * width),
                            Vector3(p[3] * width)));
    mesh = b.Build("FoliageCrown");
  }
  return mesh.get();
}

void AddCrown(const MeshDraw& trunk, const Mesh& trunkMesh, std::vector<MeshDraw>& opaque) {
  static const TexturePtr shade = ShadeRamp({0.55f, 0.55f, 0.5f}, {1, 1, 1}, "FoliagePuffShade");
  MeshDraw d = trunk;
  d.mesh = CrownOf(trunkMesh.size);
  d.surface = WorldSurface::Foliage;
  d.color = Color(0.24f, 0.5f, 0.17f);
  d.texture = shade.get();
  d.textureOffset = Vector2(0);
  d.textureScale = Vector2(1);
  opaque.push_back(d);
}
}  // namespace

namespace {
constexpr float kHiddenOpacity = 0.02f;   // a fade this far along draws nothing at all
constexpr float kSpotKeepOut = 1.2f;      // round a banana, a spawn point or a jump link's end
constexpr float kDropZoneKeepOut = 0.5f;  // beyond a drop zone's edge
constexpr float kJailKeepOut = 1.f;       // beyond the pen's walls

// The half extents along X and Z of a placed box, turned as it is.
Vector3 FootprintHalf(const Matrix4x4& model, const Vector3& size) {
  // Each of the box's axes adds its share along the world's X and Z: a 2 by 2 footprint turned 45
  // degrees gives 0.71 + 0.71, about 1.41.
  const Vector3 h = size * 0.5f;
  return {std::abs(model[0].x) * h.x + std::abs(model[1].x) * h.y + std::abs(model[2].x) * h.z, 0,
          std::abs(model[0].z) * h.x + std::abs(model[1].z) * h.y + std::abs(model[2].z) * h.z};
}

// The places of the match no prop may cover, read from the objects that mark them (drop zones
// wait inactive until they open, so these are read whether active or not).
void AddKeepOut(const GameObject& go, ArenaLayout& layout) {
  const RenderHint* hint = go.GetComponent<RenderHint>();
  if (!hint) return;
  const Vector3 at = go.transform().position();
  if (hint->role == RenderRole::KeepOutSpot) {
    layout.keepOuts.push_back({at, Vector3(kSpotKeepOut)});
  } else if (hint->role == RenderRole::DropPoint) {
    const Renderer* r = go.GetComponent<Renderer>();
    const Vector3 half = r && r->mesh ? FootprintHalf(go.transform().localToWorldMatrix(), r->mesh->size) : Vector3(0);
    layout.keepOuts.push_back({at, half + Vector3(kDropZoneKeepOut)});
  }
}

// A primitive mesh made once per shape and size and kept, so its GL buffers are too.
const Mesh* KeptPrimitive(MeshKind kind, const Vector3& size) {
  static std::map<std::tuple<MeshKind, float, float, float>, MeshPtr> kept;
  MeshPtr& mesh = kept[{kind, size.x, size.y, size.z}];
  if (!mesh) mesh = Mesh::Primitive(kind, size, "DropPoint");
  return mesh.get();
}

// Every drop zone, open or not, is a thing of the arena's own: a woven platform in a jungle, a
// crate in a temple, a basket among stone. It stands on the zone's floor and is low enough not to
// hide a monkey on it; the zone's ring and beam say when it is open.
void AddDropPoint(const GameObject& go, DrawList& list) {
  const RenderHint* hint = go.GetComponent<RenderHint>();
  if (!hint || hint->role != RenderRole::DropPoint) return;
  const Renderer* r = go.GetComponent<Renderer>();
  if (!r || !r->mesh) return;
  const Vector3 size = r->mesh->size;
  const Vector3 floor = go.transform().position() - Vector3(0, size.y / 2, 0);
  const float across = std::min(size.x, size.z);
  auto add = [&](MeshKind kind, Vector3 shape, float lift, Color color) {
    MeshDraw d;
    d.mesh = KeptPrimitive(kind, shape);
    d.model = glm::translate(Matrix4x4(1), floor + Vector3(0, lift + shape.y / 2, 0));
    d.color = color;
    list.opaque.push_back(d);
  };
  switch (list.lighting.theme) {
    case WorldTheme::Grass:
      add(MeshKind::Cylinder, {across * 0.9f, 0.1f, across * 0.9f}, 0, {0.76f, 0.6f, 0.3f});
      add(MeshKind::Cylinder, {across * 0.62f, 0.1f, across * 0.62f}, 0.01f, {0.6f, 0.45f, 0.2f});
      add(MeshKind::Cylinder, {across * 0.3f, 0.1f, across * 0.3f}, 0.02f, {0.76f, 0.6f, 0.3f});
      break;
    case WorldTheme::Sand:
      add(MeshKind::Box, {size.x * 0.85f, 0.2f, size.z * 0.85f}, 0, {0.58f, 0.38f, 0.2f});
      for (float at : {-0.3f, 0.f, 0.3f}) {
        add(MeshKind::Box, {size.x * 0.87f, 0.04f, 0.1f}, 0.19f, {0.42f, 0.27f, 0.13f});
        list.opaque.back().model = glm::translate(list.opaque.back().model, Vector3(0, 0, at * size.z));
      }
      break;
    case WorldTheme::Stone:
      add(MeshKind::Cylinder, {across * 0.85f, 0.3f, across * 0.85f}, 0, {0.66f, 0.48f, 0.25f});
      add(MeshKind::Cylinder, {across * 0.7f, 0.3f, across * 0.7f}, 0.005f, {0.3f, 0.2f, 0.1f});
      break;
  }
}

void AddBridge(const MeshDraw& box, const Mesh& mesh, DrawList& list) {
  const RopeBridgeMeshes& bridge = list.dressing.BridgeOf(mesh.size);
  MeshDraw wood = box;
  wood.texture = list.dressing.bridgeShade().get();
  wood.textureOffset = Vector2(0);
  wood.textureScale = Vector2(1);
  MeshDraw rope = wood;
  wood.mesh = bridge.wood.get();
  rope.mesh = bridge.rope.get();
  rope.color = Color(0.8f, 0.7f, 0.5f, box.color.a);
  list.opaque.push_back(wood);
  list.opaque.push_back(rope);
}

void AddProps(DrawList& list) {
  for (const PropBatch& batch : list.dressing.Props()) {
    // The model stays at its default because prop vertices are already built in world positions.
    MeshDraw d;
    d.mesh = batch.mesh.get();
    d.texture = batch.shade.get();
    d.surface = batch.surface;
    d.castShadows = batch.castShadows;
    list.opaque.push_back(d);
  }
}
}  // namespace

void CollectDrawList(DrawList& list, const SceneLighting& lighting) {
  list.Clear();
  list.lighting = lighting;
  list.hasCamera = MainCameraView(list.camera);
  ArenaLayout& layout = list.dressing.layout();
  list.dressing.BeginFrame();
  layout.theme = lighting.theme;
  layout.smallProps = QualitySettings::current().smallProps;
  BonePalette palette(list.bonePalette);
  for (const auto& go : Engine::Current().objects()) {
    if (go->IsDestroyed()) continue;
    AddKeepOut(*go, layout);
    AddDropPoint(*go, list);
    if (!go->activeInHierarchy()) continue;
    for (Renderer* r : go->GetComponents<Renderer>()) {
      if (!r->enabled() || !r->mesh) continue;
      MeshDraw d;
      d.model = go->transform().localToWorldMatrix();
      d.mesh = r->mesh.get();
      bool bridge = false;
      if (const MaterialPtr& m = r->sharedMaterial()) {
        d.color = m->color;
        d.surface = SurfaceOf(m->surface);
        bridge = m->surface == SurfaceHint::RopeBridge && r->mesh->kind == MeshKind::Box;
        auto slot = m->textures().find(m->mainTexturePropertyName);
        if (slot != m->textures().end() && slot->second.texture) {
          d.texture = slot->second.texture.get();
          d.textureOffset = slot->second.offset;
          d.textureScale = slot->second.scale;
        }
      }
      d.castShadows = r->castShadows;
      palette.Apply(*r, d);
      bool jailed = false;
      ApplyAncestry(*go, d, jailed);
      if (d.opacity < kHiddenOpacity) continue;
      const MeshKind kind = r->mesh->kind;
      if (jailed && kind == MeshKind::Box) {
        layout.keepOuts.push_back({Vector3(d.model[3]), FootprintHalf(d.model, r->mesh->size) + Vector3(kJailKeepOut)});
      } else if ((d.surface != WorldSurface::Plain || bridge) && (kind == MeshKind::Box || kind == MeshKind::Wedge)) {
        layout.pieces.push_back({d.model, r->mesh->size, d.surface, kind == MeshKind::Wedge, bridge});
      }
      if (jailed) d.color.a = std::min(d.color.a, kJailAlpha);
      list.hasOutlines = list.hasOutlines || d.outlined;
      if (d.color.a < 1) {
        d.glow = !jailed;
        d.castShadows = false;
        list.transparent.push_back(d);
      } else if (bridge) {
        AddBridge(d, *r->mesh, list);
      } else {
        list.opaque.push_back(d);
        if (d.surface == WorldSurface::Climbable && IsTrunk(*go, *r->mesh)) AddCrown(d, *r->mesh, list.opaque);
      }
    }
    for (ParticleSystem* ps : go->GetComponents<ParticleSystem>())
      if (ps->enabled()) AddParticles(*ps, list.particles);
  }
  AddProps(list);
  const Vector3 eye = list.camera.position;
  std::sort(list.transparent.begin(), list.transparent.end(), [&](const MeshDraw& a, const MeshDraw& b) {
    return glm::distance(Vector3(a.model[3]), eye) > glm::distance(Vector3(b.model[3]), eye);
  });
}
