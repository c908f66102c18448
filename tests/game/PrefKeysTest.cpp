// The one table of stored keys: every key once, and TypeOf answering from it for plain, action
// and composite keys alike.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string_view>

#include "game/PrefKeys.h"

namespace {
using PrefKeys::Type;

// Checks the key table from both sides. The first test walks the table and asks for each key's
// type, so a new entry is covered without a change here; the second asks for chosen keys, among
// them ones that must have no type.
TEST(PrefKeysTest, EveryPlainKeyIsStoredOnceUnderItsOwnType) {
  std::set<std::string_view> seen;
  for (const PrefKeys::TypedKey& plain : PrefKeys::PlainKeys) {
    EXPECT_TRUE(seen.insert(plain.key).second) << plain.key << " is in the table twice";
    EXPECT_EQ(PrefKeys::TypeOf(plain.key), plain.type) << plain.key;
  }
}

TEST(PrefKeysTest, TypeOfKnowsEveryKindOfKeyAndNothingElse) {
  struct Case {
    std::string_view key;
    std::optional<Type> type;
  };
  // Matching is exact: case counts, and a numbered key needs a number without a leading zero, so
  // Hat_0 is known and Hat_01 is not.
  for (const Case& c : {Case{"Show_Ads", Type::Int}, Case{"SubscriptionOffer", Type::Int}, Case{"adspur", Type::Int},
                        Case{"Music", Type::Float}, Case{"Key_Jump", Type::Int}, Case{"Tutorial_1", Type::Int},
                        Case{"Env_Unlocked_12", Type::Int}, Case{"Hat_0", Type::Int}, Case{"Hat_01", std::nullopt},
                        Case{"Tutorial_", std::nullopt}, Case{"show_ads", std::nullopt}, Case{"", std::nullopt}})
    EXPECT_EQ(PrefKeys::TypeOf(c.key), c.type) << c.key;
}
}  // namespace
