// The wallet: earning saturates at the int range, spending takes only what the balance holds.
#include <gtest/gtest.h>

#include <limits>

#include "game/PrefKeys.h"
#include "game/Wallet.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {
// Runs the wallet over tables of cases, each with a new engine and a stored balance set first.
// Earning is checked by its result and by the stored value.
constexpr int kMax = std::numeric_limits<int>::max();

TEST(WalletTest, EarningSaturatesAtTheLargestInt) {
  struct Case {
    int stored, amount, expected;
  };
  // 150 and the ad reward of 200 make 350; from 10 below the limit, the cheat reward stops at the
  // limit instead of wrapping round.
  for (const Case c : {Case{0, Wallet::kWinReward, 300}, Case{150, Wallet::kRewardedAdReward, 350},
                       Case{kMax - 10, Wallet::kCheatReward, kMax}, Case{kMax, 1, kMax}}) {
    Engine engine;
    PlayerPrefs::SetInt(PrefKeys::Coins, c.stored);
    EXPECT_EQ(Wallet::Earn(c.amount), c.expected) << c.stored << " + " << c.amount;
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Coins), c.expected) << c.stored << " + " << c.amount;
  }
}

TEST(WalletTest, SpendingTakesOnlyWhatTheBalanceHolds) {
  struct Case {
    int stored, price;
    bool spent;
    int after;
  };
  // A price equal to the balance is paid; a negative one is refused, or spending would add coins.
  for (const Case c : {Case{500, 500, true, 0}, Case{500, 499, true, 1}, Case{499, 500, false, 499},
                       Case{0, 0, true, 0}, Case{100, -50, false, 100}, Case{kMax, kMax, true, 0}}) {
    Engine engine;
    PlayerPrefs::SetInt(PrefKeys::Coins, c.stored);
    EXPECT_EQ(Wallet::TrySpend(c.price), c.spent) << c.stored << " - " << c.price;
    EXPECT_EQ(Wallet::Balance(), c.after) << c.stored << " - " << c.price;
  }
}
}  // namespace
