#pragma once
// The catalogue's items put on one monkey: the skin textures, and one hidden object per outfit,
// glasses and hat item on the monkey part its category names (body, head or eyes), by item id.
// The free skin (id 0) is the body's own fur, so a gorilla keeps its black and a monkey its
// brown; a bought skin looks the same on either.
// The shop's preview monkey and the match characters are dressed from the same builder, so
// they carry the same objects.
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/Texture.h"
#include "scenes/items/ItemCatalog.h"
#include "scenes/templates/MonkeyBody.h"

class Customizations;

struct Wardrobe {
  std::vector<TexturePtr> skins;
  std::vector<Ref<GameObject>> outfits, glasses, hats;
};

Wardrobe BuildWardrobe(const MonkeyBody& body, const ItemCatalog& catalog = ItemCatalog::Get());

// Builds the wardrobe on a match character and adds the Customizations that puts on the
// equipped items when the match starts. Call it from the character's template after
// BuildMonkeyBody.
Customizations& AddCustomizations(GameObject& root, const MonkeyBody& body);
