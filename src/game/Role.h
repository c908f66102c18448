#pragma once
// The player's side in a match. The store keeps it as the int "Character": 0 is the Runner and any
// other value the Hunter (1 is what the role screen writes), so every reader goes through RoleOf.
#include <string>
#include <string_view>

#include "game/PrefKeys.h"
#include "platform/prefs/PlayerPrefs.h"

enum class Role { Runner = 0, Hunter = 1 };

// The role a stored "Character" value stands for.
constexpr Role RoleOf(int stored) { return stored == 0 ? Role::Runner : Role::Hunter; }

// The role of the next match, as the store holds it now (Runner when absent).
inline Role StoredRole() { return RoleOf(PlayerPrefs::GetInt(PrefKeys::Character)); }

// "runner" or "hunter": the role's name in traces and run summaries.
constexpr std::string_view RoleName(Role role) { return role == Role::Runner ? "runner" : "hunter"; }

// The role's tutorial mark, "Tutorial_0" or "Tutorial_1": the one the match tests and its end writes.
inline std::string TutorialKey(Role role) { return PrefKeys::Tutorial(static_cast<int>(role)); }
