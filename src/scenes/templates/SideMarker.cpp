#include "scenes/templates/SideMarker.h"

#include "platform/GameObject.h"
#include "platform/models/ModelInstance.h"
#include "platform/models/ModelLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/templates/MonkeyParts.h"

void AddSideMarker(const MonkeyBody& body, bool hunter, float scale) {
  constexpr float kAboveHead = 0.4f;  // units
  Transform& marker = MonkeyPart(*body.root, "SideMarker", {0, body.height * scale + kAboveHead, 0});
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
