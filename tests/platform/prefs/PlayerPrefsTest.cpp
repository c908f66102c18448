/*
 * Checks the typed key-value settings through their static interface, with an engine alive during
 * each test. A key holds one value of one type: reading it as the other type gives zero, and
 * writing replaces value and type together.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/core/Engine.h"
#include "platform/prefs/PlayerPrefs.h"

TEST(PlayerPrefs, AbsentAndMistypedKeysReadAsZero) {
  Engine engine;
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 0);
  EXPECT_EQ(PlayerPrefs::GetFloat("Sound"), 0.f);
  EXPECT_FALSE(PlayerPrefs::HasKey("Sound"));
  PlayerPrefs::SetFloat("Sound", 0.25f);
  EXPECT_TRUE(PlayerPrefs::HasKey("Sound"));
  EXPECT_EQ(PlayerPrefs::GetInt("Sound"), 0);  // holds a float
  EXPECT_EQ(PlayerPrefs::GetFloat("Sound"), 0.25f);
  PlayerPrefs::SetInt("Sound", 3);  // the new type replaces the old
  EXPECT_EQ(PlayerPrefs::GetInt("Sound"), 3);
  EXPECT_EQ(PlayerPrefs::GetFloat("Sound"), 0.f);
  // The lowest 32-bit value must come back intact, which a detour through float or a narrower type
  // could spoil.
  PlayerPrefs::SetInt("Coins", std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), std::numeric_limits<std::int32_t>::min());
}

TEST(PlayerPrefs, TheObserverHearsEveryWriteAfterItIsStored) {
  Engine engine;
  std::vector<std::string> heard;
  PlayerPrefs::SetWriteObserver([&](std::string_view key, const PrefValue& v) {
    // Asked from inside the callback: the key must already be there when the observer is told.
    EXPECT_TRUE(PlayerPrefs::HasKey(key));
    heard.push_back(std::string(key) + "=" + (std::holds_alternative<float>(v) ? "f" : "i"));
  });
  PlayerPrefs::SetInt("Coins", 300);
  PlayerPrefs::SetFloat("Music", 1.f);
  EXPECT_EQ(heard, (std::vector<std::string>{"Coins=i", "Music=f"}));
}
