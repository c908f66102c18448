/*
 * Builds two flat meshes in code and hangs them under one turning object at the monkey's root, so
 * they follow it and need no model. AddPlayerMarker creates that parent, gives it Spin, then adds
 * the ring and the arrows as children, so a single rotation moves both. Whether anything is built
 * is decided once, from mayPresent; whether it turns is decided each frame, from presenting.
 */
#include "scenes/templates/PlayerMarker.h"

#include <cmath>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/templates/MonkeyParts.h"

namespace {
constexpr float kInner = 0.5f, kOuter = 0.62f;  // units: the ring round the feet
constexpr float kLift = 0.03f;                  // units above the ground, clear of it
constexpr int kSegments = 40;

// A flat annulus facing up.
MeshPtr RingMesh() {
  std::vector<Vector3> v;
  std::vector<int> t;
  for (int i = 0; i < kSegments; ++i) {
    const float a = 2 * Mathf::PI * static_cast<float>(i) / kSegments;
    v.emplace_back(std::sin(a) * kInner, 0, std::cos(a) * kInner);
    v.emplace_back(std::sin(a) * kOuter, 0, std::cos(a) * kOuter);
    // Inner vertices sit at 2i and outer ones at 2i + 1. At i = 39 the modulo makes j 0, so the
    // last quad closes onto vertices 0 and 1 without duplicating them.
    const int j = (i + 1) % kSegments;
    t.insert(t.end(), {2 * i, 2 * i + 1, 2 * j, 2 * i + 1, 2 * j + 1, 2 * j});  // facing up
  }
  return Mesh::Triangles(std::move(v), std::move(t), "PlayerRing");
}

// Four flat arrowheads outside the ring, pointing at the monkey.
MeshPtr ArrowsMesh() {
  std::vector<Vector3> v;
  std::vector<int> t;
  for (int i = 0; i < 4; ++i) {
    const Quaternion turn = Quat::AngleAxis(90.f * static_cast<float>(i), Vec3::up);
    const int first = static_cast<int>(v.size());
    v.push_back(turn * Vector3(0, 0, kOuter + 0.06f));
    v.push_back(turn * Vector3(0.14f, 0, kOuter + 0.28f));
    v.push_back(turn * Vector3(-0.14f, 0, kOuter + 0.28f));
    // The tip lies 0.68 units out and the base 0.9. Taking the corners as 0, 2, 1 gives the same
    // upward winding as the ring's.
    t.insert(t.end(), {first, first + 2, first + 1});
  }
  return Mesh::Triangles(std::move(v), std::move(t), "PlayerArrows");
}

void AddFlat(Transform& parent, const char* name, MeshPtr mesh, Color color) {
  Transform& part = MonkeyPart(parent, name, Vector3(0));
  auto& r = part.gameObject().AddComponent<MeshRenderer>();
  r.mesh = std::move(mesh);
  r.SetSharedMaterial(Material::Create(name, color));
  r.castShadows = false;
}

// Turns the marker slowly, so that the eye catches it; on shown frames only.
class Spin : public Behaviour {
 protected:
  void LateUpdate() override {
    if (!Engine::Current().presenting()) return;
    // Degrees: 40 a second makes a full turn in 9 seconds.
    angle_ += Time::deltaTime() * 40;
    transform().SetLocalRotation(Quat::Euler(0, angle_, 0));
  }

 private:
  float angle_ = 0;
};
}  // namespace

void AddPlayerMarker(GameObject& root, bool hunter) {
  if (!Engine::Current().mayPresent()) return;
  Transform& marker = MonkeyPart(root.transform(), "PlayerMarker", {0, kLift, 0});
  marker.gameObject().AddComponent<Spin>();
  AddFlat(marker, "PlayerRing", RingMesh(), hunter ? Color(0.95f, 0.2f, 0.15f) : Color(1, 0.85f, 0.2f));
  AddFlat(marker, "PlayerArrows", ArrowsMesh(), Color::white());
}
