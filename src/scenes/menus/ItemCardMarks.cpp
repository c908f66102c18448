/*
 * Redraws the shop's tabs and cards from the controller's current category and item and from the
 * equipped ids in PlayerPrefs. Because it works from that state in LateUpdate, after the frame's
 * Updates, nothing has to notify it when a choice changes. Cards are matched to names and to the
 * equipped item by item id.
 */
#include "scenes/menus/ItemCardMarks.h"

#include "menus/CharacterCustomizations.h"
#include "menus/Item.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Contrast.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/widgets/HudWidgets.h"

void ItemCardMarks::LateUpdate() {
  CharacterCustomizations* s = shop.get();
  if (!s) return;
  MarkTabs(s->currentCategory);
  for (int category = 0; category < 4; ++category) {
    const std::vector<std::string>& named = names[static_cast<size_t>(category)];
    std::vector<Ref<Item>>& items = s->ItemsOf(category);
    if (items.empty()) continue;
    // The items of a category share one pref key, so the first item's itemName serves for the
    // whole list; -1 stands for no known equipped item.
    const int equipped = items.front() ? PlayerPrefs::GetInt(items.front()->itemName) : -1;
    for (const Ref<Item>& ref : items) {
      Item* item = ref.get();
      if (!item) continue;
      if (Image* face = item->GetComponent<Image>()) {
        const bool selected = item == s->currentItem.get();
        face->sprite = selected ? selectedCard : card;
        // White leaves the ringed sprite's own colours as they are; the plain face takes its
        // colour from the tint.
        face->color = selected ? Color::white() : HudColors::card;
      }
      if (item->isUnlocked && item->Description)
        item->Description->text = item->itemId == equipped ? "Equipped" : "Select";
      // An id outside the name list leaves the label as it is.
      if (Transform* name = item->transform().Find("Name");
          name && item->itemId >= 0 && static_cast<size_t>(item->itemId) < named.size())
        if (Text* label = name->gameObject().GetComponent<Text>())
          label->text = named[static_cast<size_t>(item->itemId)];
    }
  }
}

void ItemCardMarks::MarkTabs(int open) {
  for (int category = 0; category < 4; ++category) {
    Image* tab = tabs[static_cast<size_t>(category)].get();
    if (!tab) continue;
    tab->color = category == open ? HudColors::button : HudColors::secondaryButton;
    if (Transform* caption = tab->transform().Find("Text"))
      if (Text* text = caption->gameObject().GetComponent<Text>())
        text->color = ReadableOn(tab->color, HudColors::text, HudColors::buttonText);
  }
}
