#pragma once
// The player's coins, kept under "Coins", and what the game pays for what. Every change of the
// balance goes through here, so it never wraps: earning saturates at the largest int (a
// hand-edited store, a long run of wins), and spending never takes more than the balance holds.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/PrefKeys.h"
#include "platform/prefs/PlayerPrefs.h"

namespace Wallet {

// What the game pays, in coins.
inline constexpr int kWinReward = 300;         // a won match
inline constexpr int kRewardedAdReward = 200;  // the shop's free coins (its rewarded ad)
inline constexpr int kCheatReward = 1000;      // the shop's cheat button

inline int Balance() { return PlayerPrefs::GetInt(PrefKeys::Coins); }

// balance + amount, stopped at the int range: the sum every earning makes.
inline int Saturated(int balance, int amount) {
  constexpr auto lowest = std::int64_t{std::numeric_limits<int>::min()};
  constexpr auto highest = std::int64_t{std::numeric_limits<int>::max()};
  return static_cast<int>(std::clamp(std::int64_t{balance} + amount, lowest, highest));
}

// Adds `amount` to the balance, saturating at the int range; returns the new balance.
inline int Earn(int amount) {
  const int balance = Saturated(Balance(), amount);
  PlayerPrefs::SetInt(PrefKeys::Coins, balance);
  return balance;
}

// Takes `price` (0 or more) when the balance holds it; false, and nothing taken, otherwise.
inline bool TrySpend(int price) {
  const int balance = Balance();
  if (price < 0 || balance < price) return false;
  PlayerPrefs::SetInt(PrefKeys::Coins, balance - price);
  return true;
}

}  // namespace Wallet
