#pragma once
// Every reward goes through AddCoins, so a balance never wraps: a large stored balance (a
// hand-edited store, a long run of wins) stops at the largest int instead of turning negative.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/PrefKeys.h"
#include "platform/prefs/PlayerPrefs.h"

// balance + amount, stopped at the int range.
inline int SaturatedCoins(int balance, int amount) {
  constexpr auto lowest = std::int64_t{std::numeric_limits<int>::min()};
  constexpr auto highest = std::int64_t{std::numeric_limits<int>::max()};
  return static_cast<int>(std::clamp(std::int64_t{balance} + amount, lowest, highest));
}

// Adds `amount` to "Coins", saturating at the int range; returns the new balance.
inline int AddCoins(int amount) {
  const int balance = SaturatedCoins(PlayerPrefs::GetInt(PrefKeys::Coins), amount);
  PlayerPrefs::SetInt(PrefKeys::Coins, balance);
  return balance;
}
