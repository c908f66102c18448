#include "scenes/templates/SideMarker.h"

#include <algorithm>

#include "menus/ItemSelection.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/models/ModelInstance.h"
#include "platform/models/ModelLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/items/ItemCatalog.h"
#include "scenes/templates/MonkeyParts.h"

namespace {
// Turns the marker and lets it bob, so that the eye finds it; on shown frames only.
class Hover : public Behaviour {
 public:
  float height = 0;  // units above the feet

 protected:
  void LateUpdate() override {
    if (!Engine::Current().presenting()) return;
    time_ += Time::deltaTime();
    // Swings 0.06 either way about once every 2.5 seconds, while the turn below takes 4 seconds at
    // 90 degrees a second.
    transform().SetLocalPosition({0, height + 0.06f * std::sin(time_ * 2.5f), 0});
    transform().SetLocalRotation(Quat::Euler(0, time_ * 90, 0));
  }

 private:
  float time_ = 0;
};
}  // namespace

void AddSideMarker(const MonkeyBody& body, bool hunter, float scale) {
  if (!Engine::Current().mayPresent()) return;
  constexpr float kAboveHead = 0.45f;  // units from the crown to the marker's middle
  // Every monkey's marker floats as high as the tallest hat would need, worn or not, so that a
  // hat never pokes into it and the markers of a crowd line up.
  const float hatTop = ItemCatalog::Get().categories[static_cast<size_t>(ItemSelection::ItemType::Hat)].TallestTop();
  const float overCrown = std::max(0.f, hatTop - kHeadCentreBelowCrown);
  const float height = (body.height + overCrown) * scale + kAboveHead;
  Transform& marker = MonkeyPart(*body.root, "SideMarker", {0, height, 0});
  marker.SetLocalScale(Vector3(1.3f));
  marker.gameObject().AddComponent<Hover>().height = height;
  std::vector<Ref<Renderer>> renderers;
  if (const ModelPtr props = ModelLibrary::Get("props"))
    renderers = InstantiateModel(*props, marker, hunter ? "MarkerHunter" : "MarkerRunner").renderers;
  if (renderers.empty()) {
    auto& r = marker.gameObject().AddComponent<MeshRenderer>();
    r.mesh = Mesh::Primitive(hunter ? MeshKind::Box : MeshKind::Sphere, Vector3(0.25f), "SideMarker");
    r.SetSharedMaterial(Material::Create("SideMarker", hunter ? Color(0.95f, 0.2f, 0.15f) : Color(1, 0.85f, 0.2f)));
    renderers.emplace_back(&r);
  }
  for (const Ref<Renderer>& r : renderers) r->castShadows = false;
}
