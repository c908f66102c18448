#pragma once
// One item button of the shop: shows its icon and price until the item is owned, then "Select".
// Ownership is stored as itemName + "_" + itemId = 1 (itemName is the category key).
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class Button;
class Image;
class Text;

class Item : public Behaviour {
 public:
  int itemId = 0;
  std::string itemName;
  int itemPrice = 0;
  Ref<GameObject> PriceHolder;
  Ref<Image> img;
  Ref<Text> priceText;
  Ref<Text> Description;
  Ref<Button> btn;
  bool isUnlocked = false;

  // Buys when "Coins" holds at least `price`: takes the coins, stores ownership and shows the
  // button owned. Returns false and changes nothing when the balance is short. Does not equip.
  bool BuyThisItem(int price);
  // Equips: stores itemId under the category key.
  void SelectThisItem();
  // Price badge hidden, "Select" shown.
  void ShowOwned();
};
