#pragma once
// The game's scenes in build order: the start-up scene "Startup" at index 0, then the menus, the
// match scene "Controller", the arena scenes "Environment_0".."Environment_<kArenaCount - 1>" and
// last the developer's ads test panel "AdsTest".
#include "platform/core/SceneRegistry.h"
#include "scenes/arena/ArenaScenes.h"

void RegisterGameScenes(SceneRegistry& registry);
