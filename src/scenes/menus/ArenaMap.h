#pragma once
// An arena's card picture: its map seen from above (north up), drawn from its geometry as sprite
// layers: the floors by height, lighter the higher they are, then obstacles and climbable walls
// in the arena's wall colour, the jail, and each banana with its drop point.
#include "platform/ui/Sprite.h"
#include "scenes/arena/ArenaData.h"

SpritePtr ArenaMapSprite(const ArenaData& arena);
