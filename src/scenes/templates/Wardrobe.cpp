/*
 * Turns the item catalogue into one monkey's wearable objects and hands them to its Customizations
 * component. BuildWardrobe copies the skin textures, then builds outfits, glasses and hats through
 * BuildObjects, under the transform AttachPoint picks. The objects are all created up front and
 * hidden, and the lists keep the catalogue's order, so an index means the same item in both.
 */
#include "scenes/templates/Wardrobe.h"

#include <string>

#include "menus/Customizations.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace {
// A name other than "head" or "eyes" falls through to the outfit point. Where the body has no
// socket, the eyes or the body itself stand in.
Transform* AttachPoint(const MonkeyBody& body, const std::string& attach) {
  if (attach == "head") return body.head.get();
  if (attach == "eyes") return body.eyeSocket ? body.eyeSocket.get() : body.eyes.get();
  return body.outfitPoint ? body.outfitPoint.get() : body.body.get();
}

// One hidden object per item, its parts drawn with primitives in their own colours.
std::vector<Ref<GameObject>> BuildObjects(const CatalogCategory& category, Transform* parent, int layer) {
  std::vector<Ref<GameObject>> objects;
  // An item without parts still gets its empty object, so the items after it keep their index.
  for (const CatalogItem& item : category.items) {
    GameObject& go = GameObject::Create("Item_" + item.name);
    go.layer = layer;
    if (parent) go.transform().SetParent(parent, false);
    int n = 0;
    for (const ItemPart& part : item.parts) {
      GameObject& piece = GameObject::Create(item.name + "_" + std::to_string(n++));
      piece.layer = layer;
      piece.transform().SetParent(&go.transform(), false);
      piece.transform().SetLocalPosition(part.position);
      auto& renderer = piece.AddComponent<MeshRenderer>();
      renderer.mesh = Mesh::Primitive(part.shape, part.size, piece.name);
      renderer.castShadows = false;
      renderer.SetSharedMaterial(Material::Create(item.name, part.color));
    }
    go.SetActive(false);
    objects.emplace_back(&go);
  }
  return objects;
}
}  // namespace

Wardrobe BuildWardrobe(const MonkeyBody& body, const ItemCatalog& catalog) {
  Wardrobe w;
  // Categories are read by position: 0 skins, 1 outfits, 2 glasses, 3 hats. Category 0 must hold
  // at least one item when the body has a texture of its own, because front() is then overwritten.
  for (const CatalogItem& skin : catalog.categories[0].items) w.skins.push_back(skin.texture);
  // The free skin is the body's own fur: a gorilla's black, a monkey's brown.
  if (TexturePtr own = body.bodyRenderer ? body.bodyRenderer->material()->mainTexture() : nullptr; own)
    w.skins.front() = std::move(own);
  const int layer = body.root ? body.root->gameObject().layer : 0;
  auto objectsOf = [&](int category) {
    const CatalogCategory& c = catalog.categories[static_cast<size_t>(category)];
    return BuildObjects(c, AttachPoint(body, c.attach), layer);
  };
  w.outfits = objectsOf(1);
  w.glasses = objectsOf(2);
  w.hats = objectsOf(3);
  return w;
}

Customizations& AddCustomizations(GameObject& root, const MonkeyBody& body) {
  Wardrobe w = BuildWardrobe(body);
  auto& c = root.AddComponent<Customizations>();
  c.characterMesh = body.bodyRenderer;
  c.Skins = std::move(w.skins);
  c.OutFits = std::move(w.outfits);
  c.Glasses = std::move(w.glasses);
  c.Hats = std::move(w.hats);
  return c;
}
