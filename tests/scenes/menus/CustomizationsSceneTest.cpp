// The real shop screen: opening a tab previews the item worn in it and rings its card, and the
// free skin's card is drawn in the fur of the role's monkey.
#include <gtest/gtest.h>

#include <string>

#include "game/PrefKeys.h"
#include "menus/CharacterCustomizations.h"
#include "menus/Item.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/SceneList.h"
#include "scenes/menus/ItemCardMarks.h"

namespace {
// Opens the real shop scene with the player's choices already stored, clicks through its tabs and
// checks the preview, the cards and the buttons against those choices. Preferences must be written
// before the scene is opened, and the shop and marks pointers are null until then. The second test
// opens the scene once per role and compares the free skin's card with the texture on the monkey.
constexpr double kFrame = 1.0 / 60.0;
// Indexed by category number, so the order has to match PrefKeys::CategoryKeys.
const char* const kTabs[] = {"SkinTab", "OutfitTab", "GlassesTab", "HatTab"};

class CustomizationsSceneTest : public ::testing::Test {
 protected:
  CustomizationsSceneTest() { RegisterGameScenes(engine.scenes()); }
  void Open(int role) {
    PlayerPrefs::SetInt(PrefKeys::Character, role);
    SceneManager::LoadSceneAsync("Customizations");
    for (int i = 0; i < 5; ++i) engine.Step(kFrame);
    // Looked up again on every opening, because the pointers from an earlier load belong to the
    // scene that was replaced.
    shop = FindObjectOfType<CharacterCustomizations>();
    marks = FindObjectOfType<ItemCardMarks>();
  }
  Engine engine;
  CharacterCustomizations* shop = nullptr;
  ItemCardMarks* marks = nullptr;
};

TEST_F(CustomizationsSceneTest, OpeningATabPreviewsTheItemWornInItAndRingsItsCard) {
  const int worn[] = {3, 2, 1, 1};  // by category
  for (int category = 0; category < 4; ++category) {
    const std::string_view key = PrefKeys::CategoryKeys[static_cast<size_t>(category)];
    // Owning and wearing are stored under separate keys; both are set so that the item counts as
    // equipped and not as for sale.
    PlayerPrefs::SetInt(PrefKeys::ItemOwned(key, worn[category]), 1);
    PlayerPrefs::SetInt(key, worn[category]);
  }
  Open(0);
  ASSERT_TRUE(shop && marks);
  // Skins come last, so that tab too is opened by a click made from another tab.
  for (int category : {1, 2, 3, 0}) {
    GameObject::Find(kTabs[category])->GetComponent<Button>()->onClick.Invoke();
    for (int i = 0; i < 2; ++i) engine.Step(kFrame);
    const auto& items = shop->ItemsOf(category);
    ASSERT_GT(items.size(), static_cast<size_t>(worn[category])) << kTabs[category];
    EXPECT_EQ(shop->currentItem.get(), items[static_cast<size_t>(worn[category])].get()) << kTabs[category];
    // Every card is checked, not just the worn one: with outfit 2 worn, card 2 has the ring and
    // all the others the plain card.
    for (size_t id = 0; id < items.size(); ++id)
      EXPECT_EQ(items[id]->GetComponent<Image>()->sprite,
                static_cast<int>(id) == worn[category] ? marks->selectedCard : marks->card)
          << kTabs[category] << " card " << id;
    EXPECT_TRUE(shop->selectedBtn->activeSelf()) << kTabs[category] << ": the worn item says Equipped";
    EXPECT_FALSE(shop->buyBtn->activeSelf()) << kTabs[category];
  }
  // Outfit 2 is the one worn in category 1. It must still be on the monkey after the other tabs
  // have been opened.
  ASSERT_NE(shop->OutFits[2], nullptr);
  EXPECT_TRUE(shop->OutFits[2]->activeSelf());
}

TEST_F(CustomizationsSceneTest, TheFreeSkinsCardIsDrawnInTheFurOfTheRolesMonkey) {
  for (const int role : {0, 1}) {
    Open(role);
    ASSERT_TRUE(shop);
    ASSERT_FALSE(shop->SkinItems.empty());
    const TexturePtr fur = shop->characterSkins.at(0);
    EXPECT_EQ(shop->characterMat->mainTexture(), fur) << "role " << role;
    bool drawn = false;
    // One layer in exactly the fur's primary colour is enough, as the card has other layers too.
    for (const SpriteLayer& layer : shop->SkinItems[0]->img->sprite->layers)
      drawn = drawn || layer.color == fur->primary;
    EXPECT_TRUE(drawn) << "role " << role << ": the free skin's card is not in the monkey's fur";
    // Compares two truths: role 0 needs a red value below 0.2, and role 1 must not have one.
    EXPECT_EQ(fur->primary.r < 0.2f, role == 0) << "role " << role << ": a gorilla's fur is black";
  }
}
}  // namespace
