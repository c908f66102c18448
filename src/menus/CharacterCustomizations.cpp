/*
 * Lets the player preview, buy and equip items, one category at a time. The four public Select
 * methods feed Select, which swaps the preview, remembers the item in currentItem and chooses the
 * buttons from the stored preferences. BuyItem and EquipItem then act on currentItem, so a
 * successful Select has to come before them. ItemsOf, CurrentOf and ObjectsOf map a category
 * number to its members, which lets one Select serve all four categories.
 */
#include "menus/CharacterCustomizations.h"

#include <string>

#include "ads/AddsCalling.h"
#include "game/Wallet.h"
#include "game/PrefKeys.h"
#include "menus/Item.h"
#include "menus/ItemSelection.h"
#include "menus/MenuHelpers.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/ui/Text.h"

namespace {
constexpr int kSkin = static_cast<int>(ItemSelection::ItemType::Skin);
constexpr int kOutfit = static_cast<int>(ItemSelection::ItemType::Outfit);
constexpr int kGlasses = static_cast<int>(ItemSelection::ItemType::Glasses);
constexpr int kHat = static_cast<int>(ItemSelection::ItemType::Hat);
}  // namespace

void CharacterCustomizations::Start() {
  // Has to come before the stored skin is applied below, which needs the material.
  if (characterMesh) characterMat = characterMesh->material();
  selectedSkin = PlayerPrefs::GetInt(PrefKeys::Skin);
  selectedOutfit = PlayerPrefs::GetInt(PrefKeys::Outfit);
  selectedGlasses = PlayerPrefs::GetInt(PrefKeys::Glasses);
  selectedHat = PlayerPrefs::GetInt(PrefKeys::Hat);
  ShowCoins();
  if (const TexturePtr* skin = At(characterSkins, selectedSkin); skin && characterMat)
    characterMat->SetTexture("_BaseMap", *skin);
  ShowAt(Glasses, selectedGlasses, true);
  ShowAt(OutFits, selectedOutfit, true);
  ShowAt(Hats, selectedHat, true);
}

void CharacterCustomizations::ChangeCategoryPanel(int id) {
  if (const Ref<GameObject>* open = At(categoryPanel, currentCategory)) SetShown(*open, false);
  // Stored even when no panel has this id; the next change then finds no open panel to hide.
  currentCategory = id;
  if (const Ref<GameObject>* next = At(categoryPanel, id)) SetShown(*next, true);
}

// A skin always needs a texture, so -1 becomes skin 0. In the other categories -1 lies outside the
// lists and leaves no object shown.
void CharacterCustomizations::SelectSkin(int id) { Select(kSkin, id == -1 ? 0 : id); }
void CharacterCustomizations::SelectOutfit(int id) { Select(kOutfit, id); }
void CharacterCustomizations::SelectGlasses(int id) { Select(kGlasses, id); }
void CharacterCustomizations::SelectHat(int id) { Select(kHat, id); }

void CharacterCustomizations::Select(int category, int id) {
  // The bounds are 0 and 3, so the category is never negative when it is cast to an index into
  // CategoryKeys.
  if (category < kSkin || category > kHat) return;
  std::vector<Ref<GameObject>>* objects = ObjectsOf(category);
  int& current = CurrentOf(category);
  // Must run while current still holds the old id. Going from hat 2 to hat 5 hides Hats[2], stores
  // 5 and then shows Hats[5].
  if (objects) ShowAt(*objects, current, false);
  const Ref<Item>* item = At(ItemsOf(category), id);
  // An id without an item clears currentItem, so that a later buy or equip cannot act on the item
  // previewed before.
  currentItem = item ? *item : Ref<Item>();
  current = id;
  if (objects) {
    ShowAt(*objects, id, true);
  } else if (const TexturePtr* skin = At(characterSkins, id); skin && characterMat) {
    // Skins need no hiding step, because the new texture takes the place of the old one.
    characterMat->SetTexture("_BaseMap", *skin);
  }
  // One category key serves twice: it is part of the ownership key of each item, and by itself it
  // holds the id of the equipped one.
  const std::string_view key = PrefKeys::CategoryKeys[static_cast<size_t>(category)];
  const bool owned = PlayerPrefs::GetInt(PrefKeys::ItemOwned(key, id)) == 1;
  SetShown(selectBtn, owned);
  SetShown(buyBtn, !owned);
  SetShown(selectedBtn, PlayerPrefs::GetInt(key) == id);
}

void CharacterCustomizations::EquipItem() {
  if (currentItem) currentItem->SelectThisItem();
  SetShown(selectBtn, false);
  SetShown(selectedBtn, true);
}

void CharacterCustomizations::BuyItem() {
  if (!currentItem) return;
  // Buying does not equip: the select button appears and EquipItem is still to be pressed. A false
  // result is shown to the player as too few coins.
  if (currentItem->BuyThisItem(currentItem->itemPrice)) {
    SetShown(buyBtn, false);
    SetShown(selectBtn, true);
    SetShown(selectedBtn, false);
  } else {
    SetShown(notEnoughCoinsPanel, true);
  }
  ShowCoins();
}

// Without the ad facade there is no reward at all; with it the coins never wait for the ad.
void CharacterCustomizations::rewardCoins() {
  AddsCalling* ads = AddsCalling::Instance();
  if (!ads) return;
  ads->ShowRewardedAds();
  Wallet::Earn(Wallet::kRewardedAdReward);
  ShowCoins();
  SetShown(notEnoughCoinsPanel, false);
}

void CharacterCustomizations::CheatMoney() {
  Wallet::Earn(Wallet::kCheatReward);
  ShowCoins();
}

void CharacterCustomizations::NextBtn() { LoadSelectedScene("EnvSelection"); }
void CharacterCustomizations::BackBtn() { LoadSelectedScene("CharacterSelection"); }

void CharacterCustomizations::LoadSelectedScene(std::string_view sceneName) {
  SetShown(character, false);
  ShowLoadingAndLoad(LoadingPanel, sceneName);
}

std::vector<Ref<Item>>& CharacterCustomizations::ItemsOf(int category) {
  switch (category) {
    case kOutfit:
      return OutfitItems;
    case kGlasses:
      return GlassesItems;
    case kHat:
      return HatItems;
    default:
      // Skin lands here, and so does any unknown category, since this method makes no range check
      // of its own.
      return SkinItems;
  }
}

// Returns a reference because Select writes the new id through it.
int& CharacterCustomizations::CurrentOf(int category) {
  switch (category) {
    case kOutfit:
      return currentOutfit;
    case kGlasses:
      return currentGlasses;
    case kHat:
      return currentHat;
    default:
      return currentSkin;
  }
}

std::vector<Ref<GameObject>>* CharacterCustomizations::ObjectsOf(int category) {
  switch (category) {
    case kOutfit:
      return &OutFits;
    case kGlasses:
      return &Glasses;
    case kHat:
      return &Hats;
    default:
      // Null tells Select that the category has no objects to switch and that a texture is to be
      // set instead.
      return nullptr;
  }
}

void CharacterCustomizations::ShowCoins() {
  if (Coins) Coins->text = std::to_string(Wallet::Balance());
}
