#pragma once
// One category panel of the shop. On its first frame (the panel's first showing) it copies the
// item button template once per configured item into parentObj, in id order, marks owned items,
// and hands the buttons to the controller, each calling the controller's Select… of this
// category with its id. Whenever the panel shows (the first time once its buttons are built) and
// when it is hidden, its category previews the equipped item: opening a tab rings the item worn,
// with its Equip or Buy state, and leaving it puts that item back. Item 0 of every category is
// always owned.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/ui/Sprite.h"

class CharacterCustomizations;

class ItemSelection : public Behaviour {
 public:
  enum class ItemType { Skin = 0, Outfit = 1, Glasses = 2, Hat = 3 };

  struct ItemDetails {
    int id = 0;
    SpritePtr img;
    int price = 0;
    bool isUnlocked = false;  // shown owned on its button even without a stored flag
  };

  ItemType itemType = ItemType::Skin;
  Prefab itemObj;            // its root carries an Item
  std::string itemName;      // the category key: "Skin", "Outfit", "Glasses" or "Hat"
  Ref<Transform> parentObj;  // the buttons' container
  std::vector<ItemDetails> itemDetials;
  int equipedItem = 0;
  Ref<CharacterCustomizations> customizationController;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void PreviewEquipped();
  bool built_ = false;
};
