#pragma once
// The shop's items as data: one file per category in assets/items/ ("Skin.json", "Outfit.json",
// "Glasses.json", "Hat.json", named by the category key). An item's id is its place in its file.
//   {"attach": "body" | "head" | "eyes",            objects only: the monkey part they sit on
//    "items": [{"name": text, "price": coins >= 0, "icon": sprite name, "unlocked": bool?,
//               "texture": {"pattern": "Solid"|"Checker"|"Stripes"|"Noise",
//                           "primary": [r,g,b], "secondary": [r,g,b]?, "repeats": n?}   skins
//               "parts": [{"shape": "Box"|"Sphere"|"Capsule"|"Cylinder", "size": [x,y,z],
//                          "position": [x,y,z], "color": [r,g,b]}]}]}                    objects
// Sizes and positions are world units at the monkey's scale 1, relative to the attach part.
// Item 0 is always free. A file that is missing or broken, an item with a bad field, an unknown
// field or a key given twice is refused with an error naming the file and the field (a syntax
// error: its line and column); the category then holds one free plain item, so the shop and the
// match always have an item 0. Bounds: 256 kB a file, 64 items, 16 parts an item, 256 bytes a
// text, prices up to 10^9 coins, numbers within +-10^6, colour parts 0..1.
#include <array>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

struct ItemPart {
  MeshKind shape = MeshKind::Box;
  Vector3 size{0.1f};
  Vector3 position{0};
  Color color = Color::white();
};

struct CatalogItem {
  std::string name;
  int price = 0;
  std::string icon;
  bool unlocked = false;
  TexturePtr texture;           // skins
  std::vector<ItemPart> parts;  // outfits, glasses, hats
};

struct CatalogCategory {
  std::string attach = "body";
  std::vector<CatalogItem> items;

  // The highest point of any item's parts above the part they attach to (units at scale 1); 0
  // when no item has a part.
  float TallestTop() const;
};

struct ItemCatalog {
  std::array<CatalogCategory, 4> categories;  // by ItemSelection::ItemType

  // One category's file text; `source` names it in messages.
  static CatalogCategory ParseCategory(int category, const std::string& text, const std::string& source);
  // Read once per process from assets/items/.
  static const ItemCatalog& Get();
};
