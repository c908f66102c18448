#pragma once
// A shop item's icon, drawn in code as sprite layers on a light tile: a skin is a monkey head in
// its colours (stripes or checks where it has them); an outfit, glasses or a hat is its parts seen
// from the front, over a faint silhouette of the monkey part it sits on.
#include "platform/ui/Sprite.h"
#include "scenes/menus/ItemCatalog.h"

SpritePtr ItemIconSprite(int category, const CatalogItem& item);
