/*
 * Words the gap between a price and the saved coin balance, rebuilt on each LateUpdate so the text
 * follows both.
 */
#include "scenes/menus/PriceShortfall.h"

#include <algorithm>

#include "game/PrefKeys.h"
#include "menus/CharacterCustomizations.h"
#include "menus/Item.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"

std::string PriceShortfall::Describe(int price, int coins) {
  // A negative balance counts as 0 and a surplus leaves nothing missing: 300 against 180 gives
  // 120, against 500 gives 0.
  const int missing = std::max(0, price - std::max(coins, 0));
  return "It costs " + std::to_string(price) + " coins: " + std::to_string(missing) + " more to go";
}

void PriceShortfall::LateUpdate() {
  const Item* item = shop ? shop->currentItem.get() : nullptr;
  if (!text || !item) return;
  text->text = Describe(item->itemPrice, PlayerPrefs::GetInt(PrefKeys::Coins));
}
