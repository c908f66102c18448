/*
 * Builds a category's buttons from its configured list and ties each to the shared controller.
 * Start runs once and ends by setting built_; from then on every show or hide goes through
 * PreviewEquipped, which reads the stored id and selects it in the controller.
 */
#include "menus/ItemSelection.h"

#include "game/PrefKeys.h"
#include "menus/CharacterCustomizations.h"
#include "menus/Item.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void ItemSelection::Start() {
  // Has to precede the loop, whose ownership test reads these flags.
  for (std::string_view key : PrefKeys::CategoryKeys) PlayerPrefs::SetInt(PrefKeys::ItemOwned(key, 0), 1);
  equipedItem = PlayerPrefs::GetInt(itemName);
  const int category = static_cast<int>(itemType);
  for (const ItemDetails& details : itemDetials) {
    GameObject* copy = Instantiate(itemObj, parentObj.get());
    Item* item = copy ? copy->GetComponent<Item>() : nullptr;
    if (!item) continue;
    item->itemId = details.id;
    item->itemName = itemName;
    item->itemPrice = details.price;
    if (item->img) item->img->sprite = details.img;
    item->isUnlocked = details.isUnlocked;
    if (PlayerPrefs::GetInt(PrefKeys::ItemOwned(itemName, details.id)) == 1) {
      item->isUnlocked = true;
      // Either source marks the button owned, but a configured isUnlocked is not written to
      // storage.
      item->ShowOwned();
    } else if (item->isUnlocked) {
      item->ShowOwned();
    } else if (item->priceText) {
      item->priceText->text = std::to_string(details.price);
    }
    if (!customizationController) continue;
    customizationController->ItemsOf(category).push_back(item);
    if (item->btn) {
      // The listener holds its own Ref and plain values, not this panel, and tests the controller
      // again at each click.
      Ref<CharacterCustomizations> controller = customizationController;
      item->btn->onClick.AddListener([controller, category, id = details.id] {
        if (controller) controller->Select(category, id);
      });
    }
  }
  built_ = true;
  PreviewEquipped();
}

void ItemSelection::OnEnable() {
  // Skips a showing that comes before Start has filled the controller's list; Start makes that
  // first preview itself.
  if (built_) PreviewEquipped();
}

void ItemSelection::OnDisable() { PreviewEquipped(); }

void ItemSelection::PreviewEquipped() {
  // Read again each time, since another item may have been equipped since the last preview.
  equipedItem = PlayerPrefs::GetInt(itemName);
  if (customizationController) customizationController->Select(static_cast<int>(itemType), equipedItem);
}
