/*
 * Restyles the cards from the shop's current item and the stored preferences on each late update,
 * so no other code has to report a change of selection.
 */
#include "scenes/menus/ItemCardMarks.h"

#include "menus/CharacterCustomizations.h"
#include "menus/Item.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/hud/HudWidgets.h"

void ItemCardMarks::LateUpdate() {
  CharacterCustomizations* s = shop.get();
  if (!s) return;
  for (int category = 0; category < 4; ++category) {
    std::vector<Ref<Item>>& items = s->ItemsOf(category);
    if (items.empty()) continue;
    // The cards of a category share one preference key, so the first card's is enough. Ids start
    // at 0, so -1 matches no card.
    const int equipped = items.front() ? PlayerPrefs::GetInt(items.front()->itemName) : -1;
    for (const Ref<Item>& ref : items) {
      Item* item = ref.get();
      if (!item) continue;
      if (Image* face = item->GetComponent<Image>()) {
        const bool selected = item == s->currentItem.get();
        face->sprite = selected ? selectedCard : card;
        // White leaves the colours in the selected face's layers as they are.
        face->color = selected ? Color::white() : HudColors::card;
      }
      if (item->isUnlocked && item->Description)
        item->Description->text = item->itemId == equipped ? "Equipped" : "Select";
    }
  }
}
