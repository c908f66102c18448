#include "menus/Item.h"

#include "game/PrefKeys.h"
#include "menus/MenuHelpers.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"

bool Item::BuyThisItem(int price) {
  const int balance = PlayerPrefs::GetInt(PrefKeys::Coins);
  if (balance < price) return false;
  PlayerPrefs::SetInt(PrefKeys::Coins, balance - price);
  PlayerPrefs::SetInt(PrefKeys::ItemOwned(itemName, itemId), 1);
  ShowOwned();
  isUnlocked = true;
  return true;
}

void Item::SelectThisItem() { PlayerPrefs::SetInt(itemName, itemId); }

void Item::ShowOwned() {
  SetShown(PriceHolder, false);
  if (!Description) return;
  Description->text = "Select";
  Description->gameObject().SetActive(true);
}
