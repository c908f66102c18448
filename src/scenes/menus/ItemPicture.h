#pragma once
// A shop item's picture made from the item's own model: its parts (boxes, spheres, cylinders,
// capsules, as the monkey wears them) ray-traced in a three-quarter view from the front and above,
// lit from the upper left, over a pale stand-in of the head or torso they sit on, on the card's
// light tile with rounded corners. kPictureSide texels a side (RGBA), four rays a texel.
#include <memory>

#include "platform/ui/Sprite.h"
#include "scenes/items/ItemCatalog.h"

inline constexpr int kPictureSide = 128;

// `category`: Outfit 1, Glasses 2 or Hat 3 (a skin has no parts; it gets the tile alone).
std::shared_ptr<const SpritePixels> RenderItemPicture(int category, const CatalogItem& item);
