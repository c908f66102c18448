// The real shop screen: opening a tab previews the item worn in it, rings its card and lights the
// tab, every card is named, the free skin's card is drawn in the fur of the role's monkey, and a
// failed purchase says what the item costs and what is missing.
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
#include "platform/ui/Text.h"
#include "scenes/SceneList.h"
#include "scenes/items/ItemCatalog.h"
#include "scenes/menus/ItemCardMarks.h"
#include "scenes/menus/PriceShortfall.h"
#include "scenes/widgets/HudWidgets.h"

namespace {
constexpr double kFrame = 1.0 / 60.0;
const char* const kTabs[] = {"SkinTab", "OutfitTab", "GlassesTab", "HatTab"};

class CustomizationsSceneTest : public ::testing::Test {
 protected:
  // Open loads the scene by name, so the scenes have to be registered with the engine first.
  CustomizationsSceneTest() { RegisterGameScenes(engine.scenes()); }
  // Leaves `shop` and `marks` pointing into the newly loaded scene, or null if it did not come up,
  // which is why the tests assert them. They are looked up on every call because a test may open
  // the screen twice.
  void Open(int role) {
    // Written before the load, so the scene finds the role when it starts.
    PlayerPrefs::SetInt(PrefKeys::Character, role);
    SceneManager::LoadSceneAsync("Customizations");
    // The load is asynchronous: it needs frames to finish and to start the scene's objects before
    // they are looked up.
    for (int i = 0; i < 5; ++i) engine.Step(kFrame);
    shop = FindObjectOfType<CharacterCustomizations>();
    marks = FindObjectOfType<ItemCardMarks>();
  }
  Engine engine;
  CharacterCustomizations* shop = nullptr;
  ItemCardMarks* marks = nullptr;
};

TEST_F(CustomizationsSceneTest, OpeningATabPreviewsTheItemWornInItAndRingsItsCard) {
  // Indexed like kTabs: skin 3, outfit 2, glasses 1, hat 1. None is 0, so a screen that merely
  // shows the first item fails.
  const int worn[] = {3, 2, 1, 1};  // by category
  for (int category = 0; category < 4; ++category) {
    const std::string_view key = PrefKeys::CategoryKeys[static_cast<size_t>(category)];
    // The item is marked as owned as well as worn, and both before Open, so that the screen starts
    // with them and has nothing to sell for these cards.
    PlayerPrefs::SetInt(PrefKeys::ItemOwned(key, worn[category]), 1);
    PlayerPrefs::SetInt(key, worn[category]);
  }
  Open(0);
  ASSERT_TRUE(shop && marks);
  // The skins come last, so their tab too is opened by a change from another tab.
  for (int category : {1, 2, 3, 0}) {
    GameObject::Find(kTabs[category])->GetComponent<Button>()->onClick.Invoke();
    for (int i = 0; i < 2; ++i) engine.Step(kFrame);
    const auto& items = shop->ItemsOf(category);
    // Guards the indexing by worn[category] below.
    ASSERT_GT(items.size(), static_cast<size_t>(worn[category])) << kTabs[category];
    EXPECT_EQ(shop->currentItem.get(), items[static_cast<size_t>(worn[category])].get()) << kTabs[category];
    // Checks the unringed cards too: with outfit 2 worn, card 2 must have the selected sprite and
    // cards 0, 1 and 3 onwards the ordinary one.
    for (size_t id = 0; id < items.size(); ++id)
      EXPECT_EQ(items[id]->GetComponent<Image>()->sprite,
                static_cast<int>(id) == worn[category] ? marks->selectedCard : marks->card)
          << kTabs[category] << " card " << id;
    EXPECT_TRUE(shop->selectedBtn->activeSelf()) << kTabs[category] << ": the worn item says Equipped";
    EXPECT_FALSE(shop->buyBtn->activeSelf()) << kTabs[category];
  }
  // Index 2 is worn[1]. The glasses, hat and skin tabs were opened after the outfit tab, so this
  // also shows that the worn outfit stays on through changes of tab.
  ASSERT_NE(shop->OutFits[2], nullptr);
  EXPECT_TRUE(shop->OutFits[2]->activeSelf());
}

TEST_F(CustomizationsSceneTest, TheFreeSkinsCardIsDrawnInTheFurOfTheRolesMonkey) {
  // Both roles are opened in one engine, so the second pass also shows that the fur changes with
  // the role.
  for (const int role : {0, 1}) {
    Open(role);
    ASSERT_TRUE(shop);
    ASSERT_FALSE(shop->SkinItems.empty());
    const TexturePtr fur = shop->characterSkins.at(0);
    EXPECT_EQ(shop->characterMat->mainTexture(), fur) << "role " << role;
    // The card's sprite is a stack of layers; one layer in exactly the fur's primary colour is
    // enough.
    bool drawn = false;
    for (const SpriteLayer& layer : shop->SkinItems[0]->img->sprite->layers)
      drawn = drawn || layer.color == fur->primary;
    EXPECT_TRUE(drawn) << "role " << role << ": the free skin's card is not in the monkey's fur";
    // Comparing the two booleans tests both directions: role 0 must have red below 0.2, and role 1
    // must have 0.2 or more.
    EXPECT_EQ(fur->primary.r < 0.2f, role == 0) << "role " << role << ": a gorilla's fur is black";
  }
}
}  // namespace

TEST_F(CustomizationsSceneTest, EveryCardIsNamedAndOnlyTheOpenTabIsLit) {
  Open(1);
  ASSERT_TRUE(shop && marks);
  const ItemCatalog& catalog = ItemCatalog::Get();
  for (int category : {3, 0, 2}) {
    GameObject::Find(kTabs[category])->GetComponent<Button>()->onClick.Invoke();
    for (int i = 0; i < 2; ++i) engine.Step(kFrame);
    const auto& items = shop->ItemsOf(category);
    const auto& listed = catalog.categories[static_cast<size_t>(category)].items;
    // The names are compared by index below, so a difference in length has to stop the test first.
    ASSERT_EQ(items.size(), listed.size());
    for (size_t id = 0; id < items.size(); ++id)
      EXPECT_EQ(items[id]->transform().Find("Name")->gameObject().GetComponent<Text>()->text, listed[id].name);
    // All four tabs are compared with the lit colour, and the result must equal `tab == category`.
    // A tab that stays lit after another is opened therefore fails as surely as an open one that
    // is not lit.
    for (int tab = 0; tab < 4; ++tab) {
      const Color face = GameObject::Find(kTabs[tab])->GetComponent<Image>()->color;
      EXPECT_EQ(face.r == HudColors::button.r && face.g == HudColors::button.g, tab == category)
          << kTabs[tab] << " with " << kTabs[category] << " open";
    }
  }
}

TEST_F(CustomizationsSceneTest, AFailedPurchaseSaysThePriceAndWhatIsMissing) {
  // Set before the screen opens. The hat costs 300, so 300 - 120 = 180 coins are missing.
  PlayerPrefs::SetInt(PrefKeys::Coins, 120);
  Open(0);
  ASSERT_TRUE(shop);
  GameObject::Find(kTabs[3])->GetComponent<Button>()->onClick.Invoke();
  for (int i = 0; i < 2; ++i) engine.Step(kFrame);
  Item* topHat = shop->ItemsOf(3).at(2).get();  // 300 coins
  // The screen's Buy button is not tied to one card, so the hat is clicked first and given a frame
  // to become the current item.
  topHat->btn->onClick.Invoke();
  engine.Step(kFrame);
  GameObject::Find("BuyButton")->GetComponent<Button>()->onClick.Invoke();
  engine.Step(kFrame);
  ASSERT_TRUE(shop->notEnoughCoinsPanel->activeSelf());
  EXPECT_EQ(GameObject::Find("NotEnoughText")->GetComponent<Text>()->text, "Not enough coins");
  EXPECT_EQ(GameObject::Find("ShortfallText")->GetComponent<Text>()->text, "It costs 300 coins: 180 more to go");
}

TEST(PriceShortfallTest, SaysThePriceAndTheCoinsMissing) {
  // The missing amount stays between 0 and the price. A balance of -50 counts as 0, so a price of
  // 100 lacks 100 and not 150; with 400 coins the result is 0 and not -300.
  const struct {
    int price, coins;
    const char* says;
  } cases[] = {{300, 120, "It costs 300 coins: 180 more to go"},
               {1000, 0, "It costs 1000 coins: 1000 more to go"},
               {100, -50, "It costs 100 coins: 100 more to go"},
               {100, 400, "It costs 100 coins: 0 more to go"}};
  for (const auto& c : cases) EXPECT_EQ(PriceShortfall::Describe(c.price, c.coins), c.says);
}
