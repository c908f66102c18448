#pragma once
// A shop item's icon on a light tile: a skin is a monkey head in its colours (stripes or checks
// where it has them) drawn as sprite layers; an outfit, glasses or a hat is a picture rendered
// from its own parts (ItemPicture.h).
#include "platform/ui/Sprite.h"
#include "scenes/items/ItemCatalog.h"

SpritePtr ItemIconSprite(int category, const CatalogItem& item);
