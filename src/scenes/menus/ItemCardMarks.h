#pragma once
// Marks the shop each frame: the card being previewed gets a yellow ring, the owned card of the
// item the category has on says "Equipped" where the others say "Select", every card shows its
// item's name, and the tab of the open category is lit.
#include <array>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Sprite.h"

class CharacterCustomizations;
class Image;

class ItemCardMarks : public Behaviour {
 public:
  Ref<CharacterCustomizations> shop;
  SpritePtr card;                                 // an unmarked card's face
  SpritePtr selectedCard;                         // the previewed card's face: the same, ringed
  std::array<std::vector<std::string>, 4> names;  // by category, by item id
  std::array<Ref<Image>, 4> tabs;                 // by category

 protected:
  void LateUpdate() override;

 private:
  void MarkTabs(int open);
};
