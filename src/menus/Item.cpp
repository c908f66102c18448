/*
 * Carries out a shop button's purchase and equip steps, keeping ownership and the equipped id as
 * separate stored values so that buying does not equip.
 */
#include "menus/Item.h"

#include "game/PrefKeys.h"
#include "game/Wallet.h"
#include "menus/MenuHelpers.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "services/KelmorAnalytics.h"

bool Item::BuyThisItem(int price) {
  // Payment comes first: a refused spend returns before ownership, the button or the log is
  // touched.
  if (!Wallet::TrySpend(price)) return false;
  PlayerPrefs::SetInt(PrefKeys::ItemOwned(itemName, itemId), 1);
  ShowOwned();
  isUnlocked = true;
  KelmorAnalytics::Log(itemName + "_" + std::to_string(itemId) + "_Purchased");
  return true;
}

void Item::SelectThisItem() {
  // Each category has one key, so equipping an item replaces the id equipped before it.
  PlayerPrefs::SetInt(itemName, itemId);
  KelmorAnalytics::Log(itemName + "_" + std::to_string(itemId) + "_Selected");
}

void Item::ShowOwned() {
  SetShown(PriceHolder, false);
  if (!Description) return;
  Description->text = "Select";
  Description->gameObject().SetActive(true);
}
