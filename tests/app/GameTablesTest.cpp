// The key helpers and the scene list.
#include <gtest/gtest.h>

#include "game/PrefKeys.h"
#include "platform/core/SceneRegistry.h"
#include "scenes/SceneList.h"

TEST(PrefKeys, CompositeKeysArePrefixAndPlainDecimal) {
  EXPECT_EQ(PrefKeys::Tutorial(0), "Tutorial_0");
  EXPECT_EQ(PrefKeys::Tutorial(1), "Tutorial_1");
  EXPECT_EQ(PrefKeys::EnvUnlocked(10), "Env_Unlocked_10");
  EXPECT_EQ(PrefKeys::ItemOwned(PrefKeys::Skin, 0), "Skin_0");
  // Entry 3 of the category table is "Hat", so item 105 gives "Hat_105". With the two lines below,
  // this pins the table's order.
  EXPECT_EQ(PrefKeys::ItemOwned(PrefKeys::CategoryKeys[3], 105), "Hat_105");
  EXPECT_EQ(PrefKeys::CategoryKeys[1], "Outfit");
  EXPECT_EQ(PrefKeys::CategoryKeys[2], "Glasses");
}

TEST(SceneList, RegistersTheScenesInBuildOrder) {
  SceneRegistry registry;
  RegisterGameScenes(registry);
  // Scenes are looked up by index, so the order counts here as much as the names. The count is
  // asserted first, which keeps the loop from reading past this array.
  const char* expected[] = {"Startup",    "MainMenu",      "CharacterSelection", "Customizations", "EnvSelection",
                            "Controller", "Environment_0", "Environment_1",      "Environment_2",  "AdsTest"};
  ASSERT_EQ(registry.count(), static_cast<int>(std::size(expected)));
  for (int i = 0; i < registry.count(); ++i) EXPECT_EQ(registry.NameAt(i), expected[i]);
  // Arena 12 is not registered above; the name is built from the number alone.
  EXPECT_EQ(ArenaSceneName(12), "Environment_12");
}
