#include "frontend/DrawList.h"

#include <algorithm>

#include "platform/camera/Camera.h"
#include "platform/core/Engine.h"
#include "platform/outline/Outline.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"

Matrix4x4 CameraView::View() const {
  Matrix4x4 world = glm::translate(Matrix4x4(1), position) * glm::mat4_cast(rotation);
  return glm::scale(Matrix4x4(1), Vector3(1, 1, -1)) * glm::inverse(world);
}

Matrix4x4 CameraView::Projection(float aspect) const {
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
std::uint32_t Mix32(std::uint32_t h) {
  h ^= h >> 16;
  h *= 0x7feb352du;
  h ^= h >> 15;
  h *= 0x846ca68bu;
  return h ^ (h >> 16);
}
float Unit(std::uint32_t h) { return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0xFFFFFF); }

// The outline and the see-through rule come from the renderer's ancestors.
void ApplyAncestry(const GameObject& go, MeshDraw& d, bool& jailed) {
  jailed = false;
  for (const Transform* t = &go.transform(); t; t = t->parent()) {
    const GameObject& o = t->gameObject();
    if (!d.outlined)
      if (const Outline* outline = o.GetComponent<Outline>(); outline && outline->enabled()) {
        d.outlined = true;
        d.outlineColor = outline->outlineColor;
        d.outlineWidth = std::clamp(outline->outlineWidth, 0.f, 10.f);
      }
    if (o.name == "Jail") jailed = true;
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
    if (!s || !mesh.skinned() || s->bones.empty() || s->bones.size() != mesh.bindposes.size() ||
        s->bones.size() > static_cast<std::size_t>(kBonePaletteSize))
      return;
    const Transform* first = s->bones.front().get();
    if (first && first == lastFirst_ && d.model == lastModel_ && s->bones.size() == lastCount_) {
      d.bonesOffset = lastOffset_;
      d.boneCount = static_cast<int>(lastCount_);
      return;
    }
    const auto offset = palette_.size();
    const Matrix4x4 toMesh = glm::inverse(d.model);
    for (std::size_t i = 0; i < s->bones.size(); ++i) {
      const Transform* bone = s->bones[i].get();
      if (!bone) {  // a bone is gone: draw the mesh as it stands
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
  float fade = 1 - t / b.lifetime;
  Color c = b.color;
  c.a *= fade;
  for (int i = 0; i < b.count; ++i)
    out.push_back({ParticlePosition(ps.emitPosition(), ps.playCount(), i, b.speed, b.gravity, t),
                   b.size * (0.5f + 0.5f * fade), c});
}
}  // namespace

Vector3 ParticlePosition(const Vector3& origin, unsigned burstSeed, int index, float speed, float gravity, float time) {
  std::uint32_t h = Mix32(burstSeed * 7919u + static_cast<std::uint32_t>(index) * 104729u + 1u);
  float z = Unit(h) * 2 - 1, a = Unit(Mix32(h)) * 2 * Mathf::PI;
  float r = std::sqrt(std::max(0.f, 1 - z * z));
  Vector3 dir(r * std::cos(a), z, r * std::sin(a));
  float spread = 0.6f + 0.4f * Unit(Mix32(h ^ 0x9e3779b9u));
  return origin + dir * speed * spread * time - Vector3(0, 0.5f * gravity * time * time, 0);
}

namespace {
bool IsTrunk(const GameObject& go, const Mesh& mesh) {
  return mesh.kind == MeshKind::Box && go.name.compare(0, 4, "Tree") == 0;
}

void AddCrown(const MeshDraw& trunk, const Mesh& trunkMesh, std::vector<MeshDraw>& opaque) {
  static const MeshPtr puff = Mesh::Primitive(MeshKind::Sphere, Vector3(1), "FoliagePuff");
  // Offsets from the trunk's top centre, in trunk widths, and diameters in trunk widths.
  static constexpr float kPuffs[kCrownPuffs][4] = {{1.05f, -0.45f, 0.25f, 1.7f},
                                                   {-0.95f, -0.6f, 0.55f, 1.6f},
                                                   {0.15f, -0.5f, -1.05f, 1.65f},
                                                   {-0.55f, -1.1f, -0.75f, 1.4f},
                                                   {0.6f, -1.15f, 0.95f, 1.35f}};
  const float width = std::max(trunkMesh.size.x, trunkMesh.size.z);
  const Vector3 top(0, trunkMesh.size.y * 0.5f, 0);
  for (const auto& p : kPuffs) {
    MeshDraw d = trunk;
    d.mesh = puff.get();
    d.surface = WorldSurface::Foliage;
    d.color = Color(0.24f, 0.5f, 0.17f);
    d.texture = nullptr;
    d.model = glm::scale(glm::translate(trunk.model, top + Vector3(p[0], p[1], p[2]) * width), Vector3(p[3] * width));
    opaque.push_back(d);
  }
}
}  // namespace

WorldTheme ThemeOf(const Color& ground) {
  if (ground.g > ground.r * 1.2f && ground.g > ground.b * 1.2f) return WorldTheme::Grass;
  if (ground.r > 0.6f && ground.r > ground.b * 1.3f) return WorldTheme::Sand;
  return WorldTheme::Stone;
}

WorldSurface SurfaceOf(const std::string& materialName) {
  if (materialName.size() < 6 || materialName.compare(0, 5, "Arena") != 0) return WorldSurface::Plain;
  if (materialName == "ArenaGround") return WorldSurface::Ground;
  if (materialName == "ArenaClimbable") return WorldSurface::Climbable;
  if (materialName == "ArenaObstacle") return WorldSurface::Obstacle;
  return WorldSurface::Plain;
}

void CollectDrawList(DrawList& list, const SceneLighting& lighting) {
  list.Clear();
  list.lighting = lighting;
  list.hasCamera = MainCameraView(list.camera);
  BonePalette palette(list.bonePalette);
  for (const auto& go : Engine::Current().objects()) {
    if (go->IsDestroyed() || !go->activeInHierarchy()) continue;
    for (Renderer* r : go->GetComponents<Renderer>()) {
      if (!r->enabled() || !r->mesh) continue;
      MeshDraw d;
      d.model = go->transform().localToWorldMatrix();
      d.mesh = r->mesh.get();
      if (const MaterialPtr& m = r->sharedMaterial()) {
        d.color = m->color;
        d.surface = SurfaceOf(m->name);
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
      if (jailed) d.color.a = std::min(d.color.a, kJailAlpha);
      list.hasOutlines = list.hasOutlines || d.outlined;
      if (d.color.a < 1) {
        d.glow = !jailed;
        d.castShadows = false;
        list.transparent.push_back(d);
      } else {
        list.opaque.push_back(d);
        if (d.surface == WorldSurface::Climbable && IsTrunk(*go, *r->mesh)) AddCrown(d, *r->mesh, list.opaque);
      }
    }
    for (ParticleSystem* ps : go->GetComponents<ParticleSystem>())
      if (ps->enabled()) AddParticles(*ps, list.particles);
  }
  const Vector3 eye = list.camera.position;
  std::sort(list.transparent.begin(), list.transparent.end(), [&](const MeshDraw& a, const MeshDraw& b) {
    return glm::distance(Vector3(a.model[3]), eye) > glm::distance(Vector3(b.model[3]), eye);
  });
}
