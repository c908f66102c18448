/*
 * Follows cosmetics from the shop to the match: prices and ownership, buying, equipping,
 * previewing, coin rewards, and the character that finally wears the items. Ownership, equipped
 * ids and coins are kept in PlayerPrefs, while the shop object holds the item under preview, so a
 * preview can differ from what is worn. The fixture builds a shop with one working category, hats,
 * and runs a frame so that the panel creates its items. The last two tests leave the fixture aside
 * and check that the match character and the role screen use the same store.
 */
#include <gtest/gtest.h>

#include <limits>

#include "ads/AdObject.h"
#include "game/PrefKeys.h"
#include "menus/CharacterCustomizations.h"
#include "menus/CharacterSelection.h"
#include "menus/Customizations.h"
#include "menus/Item.h"
#include "menus/ItemSelection.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

// A shop with a hat panel of three items (prices 0, 100, 250) on a preview with three hats and
// three skins; the panel is shown, so its items are built on the first frame.
struct ShopTest : ::testing::Test {
  Engine engine;
  CharacterCustomizations* shop = nullptr;
  GameObject* hatPanel = nullptr;
  std::vector<TexturePtr> skins = {Texture::Create("s0"), Texture::Create("s1"), Texture::Create("s2")};

  void SetUp() override {
    GameObject& monkey = GameObject::Create("Monkey");
    auto& body = monkey.AddComponent<SkinnedMeshRenderer>();
    shop = &GameObject::Create("Shop").AddComponent<CharacterCustomizations>();
    shop->character = monkey;
    shop->characterMesh = body;
    shop->characterSkins = skins;
    shop->selectBtn = GameObject::Create("Equip");
    shop->selectedBtn = GameObject::Create("Equipped");
    shop->buyBtn = GameObject::Create("Buy");
    shop->notEnoughCoinsPanel = GameObject::Create("Broke");
    // Starts hidden, so seeing it later proves that a purchase was refused.
    shop->notEnoughCoinsPanel->SetActive(false);
    shop->Coins = GameObject::Create("Coins").AddComponent<Text>();
    for (int i = 0; i < 3; ++i) {
      GameObject& hat = GameObject::Create("Hat" + std::to_string(i));
      hat.SetActive(false);
      shop->Hats.emplace_back(hat);
    }
    hatPanel = &GameObject::Create("HatPanel");
    auto& panel = hatPanel->AddComponent<ItemSelection>();
    panel.itemType = ItemSelection::ItemType::Hat;
    panel.itemName = "Hat";
    // The builder runs for each item the panel creates, so every button gets its own price holder
    // and description. The description starts hidden beside a visible price holder, and the item
    // has to switch the two when it is owned.
    panel.itemObj = Prefab("ItemButton", [](GameObject& root) {
      auto& item = root.AddComponent<Item>();
      item.btn = root.AddComponent<Button>();
      item.PriceHolder = GameObject::Create("Price");
      item.PriceHolder->transform().SetParent(&root.transform());
      item.priceText = item.PriceHolder->AddComponent<Text>();
      GameObject& d = GameObject::Create("Description");
      d.transform().SetParent(&root.transform());
      item.Description = d.AddComponent<Text>();
      d.SetActive(false);
    });
    panel.parentObj = GameObject::Create("Grid").transform();
    // The ids double as indices into the shop's hats. Item 2 costs 250 and has its preset unlock
    // flag set, which the preset test relies on.
    panel.itemDetials = {{0, nullptr, 0, false}, {1, nullptr, 100, false}, {2, nullptr, 250, true}};
    panel.customizationController = *shop;
    // Hats are category 3; the other three slots stay empty. ChangeCategoryPanel(3) further down
    // uses this position.
    shop->categoryPanel = {{}, {}, {}, *hatPanel};
    engine.Step(1.0 / 60);
  }

  // Using at makes a panel that built too few items throw instead of reading past the list.
  Item& HatItem(int id) { return *shop->HatItems.at(id); }
  bool Shown(const Ref<GameObject>& o) const { return o->activeSelf(); }
  int Coins() const { return PlayerPrefs::GetInt(PrefKeys::Coins); }
};

TEST_F(ShopTest, FreshInstallOwnsItemZeroOfEveryCategoryAndShowsPricesOfTheRest) {
  // Item 0 is granted in every category, including those without a panel here, so there is an
  // owned item to fall back on.
  for (std::string_view key : PrefKeys::CategoryKeys) EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::ItemOwned(key, 0)), 1);
  ASSERT_EQ(shop->HatItems.size(), 3u);
  EXPECT_EQ(HatItem(0).Description->text, "Select");
  EXPECT_FALSE(HatItem(0).PriceHolder->activeSelf());
  EXPECT_EQ(HatItem(1).priceText->text, "100");
  EXPECT_TRUE(HatItem(1).PriceHolder->activeSelf());
  EXPECT_TRUE(Shown(shop->Hats[0]));  // the equipped hat on the preview
}

// The price is 100. A balance of 100 passes and leaves 100 - 100 = 0, so the comparison must
// accept equality; 99 is refused and stays 99.
TEST_F(ShopTest, PurchaseWithExactlyEnoughLeavesZeroAndOneCoinShortShowsThePanelAndChangesNothing) {
  const struct {
    int balance;
    bool bought;
    int after;
  } cases[] = {{100, true, 0}, {99, false, 99}};
  for (auto c : cases) {
    PlayerPrefs::SetInt(PrefKeys::Coins, c.balance);
    // The first case buys the hat, so ownership is cleared again and the panel hidden before the
    // next one.
    PlayerPrefs::SetInt(PrefKeys::ItemOwned("Hat", 1), 0);
    shop->notEnoughCoinsPanel->SetActive(false);
    shop->SelectHat(1);
    shop->BuyItem();
    EXPECT_EQ(Coins(), c.after) << c.balance;
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::ItemOwned("Hat", 1)), c.bought ? 1 : 0) << c.balance;
    EXPECT_EQ(Shown(shop->notEnoughCoinsPanel), !c.bought) << c.balance;
    // The buy button disappears with a purchase and stays when it was refused, so the item can
    // still be bought later.
    EXPECT_EQ(Shown(shop->buyBtn), !c.bought) << c.balance;
    EXPECT_EQ(shop->Coins->text, std::to_string(c.after));
  }
}

// Buying sets ownership and offers the equip button, but the equipped id stays 0 until EquipItem
// writes it. The two button objects show which of these states the previewed item is in.
TEST_F(ShopTest, BuyingDoesNotEquipUntilEquipIsPressed) {
  PlayerPrefs::SetInt(PrefKeys::Coins, 500);
  shop->SelectHat(1);
  shop->BuyItem();
  EXPECT_TRUE(Shown(shop->selectBtn));
  EXPECT_FALSE(Shown(shop->selectedBtn));
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Hat), 0);
  shop->EquipItem();
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Hat), 1);
  EXPECT_TRUE(Shown(shop->selectedBtn));
  EXPECT_FALSE(Shown(shop->selectBtn));
}

// The item button honours the preset flag and reads Select, while the shop's buttons look at the
// stored ownership, which is not set for item 2, and so offer Buy.
TEST_F(ShopTest, PresetUnlockedItemShowsOwnedWhileTheShopFollowsTheStoredFlag) {
  EXPECT_EQ(HatItem(2).Description->text, "Select");
  shop->SelectHat(2);
  EXPECT_TRUE(Shown(shop->buyBtn));
  EXPECT_FALSE(Shown(shop->selectBtn));
}

TEST_F(ShopTest, PreviewSwapsObjectsAndHidingThePanelReturnsToTheEquippedItem) {
  shop->SelectHat(1);
  EXPECT_FALSE(Shown(shop->Hats[0]));
  EXPECT_TRUE(Shown(shop->Hats[1]));
  // Hiding the panel must undo the preview at once, with no frame in between: hat 1 was never
  // equipped, so the model and currentHat return to 0.
  hatPanel->SetActive(false);
  EXPECT_TRUE(Shown(shop->Hats[0]));
  EXPECT_FALSE(Shown(shop->Hats[1]));
  EXPECT_EQ(shop->currentHat, 0);
}

TEST_F(ShopTest, ShowingThePanelPreviewsTheItemWornInItsCategory) {
  EXPECT_EQ(shop->currentItem.get(), &HatItem(0)) << "shown from the start";
  EXPECT_TRUE(Shown(shop->selectedBtn));
  // The panel is hidden first so that showing it again is a real change. Ownership and the
  // equipped id are then written straight to the store, which shows that reopening reads them
  // afresh.
  hatPanel->SetActive(false);
  PlayerPrefs::SetInt(PrefKeys::ItemOwned("Hat", 1), 1);
  PlayerPrefs::SetInt(PrefKeys::Hat, 1);
  shop->ChangeCategoryPanel(3);
  EXPECT_EQ(shop->currentItem.get(), &HatItem(1));
  EXPECT_EQ(shop->currentHat, 1);
  EXPECT_TRUE(Shown(shop->Hats[1]));
  EXPECT_FALSE(Shown(shop->Hats[0]));
  EXPECT_TRUE(Shown(shop->selectedBtn));
  EXPECT_FALSE(Shown(shop->buyBtn));
}

// An id of -1 is treated as 0 before it is used as an index, so both the texture and currentSkin
// end at the first skin.
TEST_F(ShopTest, SkinPreviewSetsTheBaseMapAndMinusOneMeansZero) {
  shop->SelectSkin(2);
  EXPECT_EQ(shop->characterMat->GetTexture("_BaseMap"), skins[2]);
  shop->SelectSkin(-1);
  EXPECT_EQ(shop->characterMat->GetTexture("_BaseMap"), skins[0]);
  EXPECT_EQ(shop->currentSkin, 0);
}

TEST_F(ShopTest, TappingAnItemButtonPreviewsIt) {
  // Goes through the button's click event, so it covers the listener that the item connects to the
  // shop.
  HatItem(1).btn->onClick.Invoke();
  EXPECT_EQ(shop->currentItem.get(), &HatItem(1));
  EXPECT_TRUE(Shown(shop->Hats[1]));
}

// The 200 coins are there as soon as rewardCoins returns, and the same call closes the panel. The
// cheat then adds 1000, and the label follows the stored balance: 200 + 1000 = 1200.
TEST_F(ShopTest, RewardAddsTwoHundredAndHidesThePanelAndCheatAddsAThousand) {
  AdObject ads;
  ads.net->SetReady(AddIds::AppLovinRVId, true);
  shop->notEnoughCoinsPanel->SetActive(true);
  shop->rewardCoins();
  EXPECT_EQ(ads.Shows(), (std::vector<std::string>{"show rewarded " + AddIds::AppLovinRVId}));
  EXPECT_EQ(Coins(), 200);
  EXPECT_FALSE(Shown(shop->notEnoughCoinsPanel));
  shop->CheatMoney();
  EXPECT_EQ(Coins(), 1200);
  EXPECT_EQ(shop->Coins->text, "1200");
}

// Adding past the int limit would overflow, which is undefined for signed numbers, so the sum has
// to be capped. From most - 100 the cheat's 1000 alone would go 900 too far; from most itself no
// coin may be added.
TEST_F(ShopTest, RewardsStopAtTheLargestBalanceInsteadOfWrapping) {
  AdObject ads;
  const int most = std::numeric_limits<int>::max();
  for (int start : {most - 100, most - 1000, most}) {
    PlayerPrefs::SetInt(PrefKeys::Coins, start);
    shop->rewardCoins();
    shop->CheatMoney();
    EXPECT_EQ(Coins(), most) << start;
  }
}

// Without an AdObject there is no ad to show, so no coins are paid and the panel stays open.
TEST_F(ShopTest, RewardWithoutTheAdFacadeDoesNothing) {
  shop->notEnoughCoinsPanel->SetActive(true);
  shop->rewardCoins();
  EXPECT_EQ(Coins(), 0);
  EXPECT_TRUE(Shown(shop->notEnoughCoinsPanel));
}

TEST_F(ShopTest, LeavingHidesThePreviewMonkey) {
  shop->NextBtn();
  EXPECT_FALSE(Shown(shop->character));
}

// Ids come straight from the store and may not fit the lists. Skin 7 exceeds the two skins, so the
// original fur texture stays; outfit -3 matches no index, so no outfit is shown, while glasses 1
// and hat 1 in the same row still appear.
TEST(CustomizationsTest, TheMatchCharacterWearsTheEquippedItemsOnly) {
  const struct { int skin, outfit, glasses, hat; } cases[] = {{0, 0, 0, 0}, {1, 2, 1, 0}, {7, -3, 1, 1}};
  for (auto c : cases) {
    Engine engine;
    PlayerPrefs::SetInt(PrefKeys::Skin, c.skin);
    PlayerPrefs::SetInt(PrefKeys::Outfit, c.outfit);
    PlayerPrefs::SetInt(PrefKeys::Glasses, c.glasses);
    PlayerPrefs::SetInt(PrefKeys::Hat, c.hat);
    GameObject& character = GameObject::Create("Player");
    auto& wear = character.AddComponent<Customizations>();
    wear.characterMesh = character.AddComponent<SkinnedMeshRenderer>();
    TexturePtr base = Texture::Create("fur");
    // The base texture is set before the first frame, since that is when the stored skin may
    // replace it.
    wear.characterMesh->material()->SetTexture("_BaseMap", base);
    wear.Skins = {Texture::Create("a"), Texture::Create("b")};
    auto objects = [] {
      std::vector<Ref<GameObject>> list;
      for (int i = 0; i < 3; ++i) {
        GameObject& o = GameObject::Create("Piece");
        // All pieces begin hidden, so an active one was switched on by the component.
        o.SetActive(false);
        list.emplace_back(o);
      }
      return list;
    };
    wear.OutFits = objects();
    wear.Glasses = objects();
    wear.Hats = objects();
    engine.Step(1.0 / 60);
    const TexturePtr expectedSkin = c.skin >= 0 && c.skin < 2 ? wear.Skins[c.skin] : base;
    EXPECT_EQ(wear.characterMat->GetTexture("_BaseMap"), expectedSkin) << "skin " << c.skin;
    auto check = [](const std::vector<Ref<GameObject>>& list, int id) {
      // Tests all three pieces, so a wrongly shown extra one fails as well as a missing one. An id
      // outside 0 to 2 expects none.
      for (int i = 0; i < 3; ++i) EXPECT_EQ(list[i]->activeSelf(), i == id) << "item " << i << " of id " << id;
    };
    check(wear.OutFits, c.outfit);
    check(wear.Glasses, c.glasses);
    check(wear.Hats, c.hat);
  }
}

// The id is stored without a range check, as 5 shows; code that reads the role has to cope with
// any number.
TEST(CharacterSelectionTest, TheRoleIsStoredAsPassed) {
  for (int id : {0, 1, 5}) {
    Engine engine;
    engine.scenes().Register("Customizations", {});
    GameObject::Create("Roles").AddComponent<CharacterSelection>().SelectCharacter(id);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Character), id);
  }
}

}  // namespace
