#pragma once
// The game's scenes in build order: the start-up scene "Startup" at index 0, then the menus, the
// match scene "Controller", the arena scenes "Environment_0".."Environment_<kArenaCount - 1>" and
// last the developer's ads test panel "AdsTest".
#include <string>

#include "platform/core/SceneRegistry.h"

inline constexpr int kArenaCount = 3;

// "Environment_" + the arena index in decimal.
std::string ArenaSceneName(int arenaIndex);

void RegisterGameScenes(SceneRegistry& registry);
