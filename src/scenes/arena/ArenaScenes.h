#pragma once
// How many arenas the game has and their scene names, which are also their files' names
// (assets/arenas/Environment_<i>.json): below both the arena loader and the scene list, so
// neither includes the other.
#include <string>

inline constexpr int kArenaCount = 3;

// "Environment_" + the arena index in decimal.
inline std::string ArenaSceneName(int arenaIndex) { return "Environment_" + std::to_string(arenaIndex); }
