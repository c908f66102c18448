#pragma once
// Marks the shop's item cards each frame: the card being previewed gets a yellow ring, and the
// owned card of the item the category has on says "Equipped" where the others say "Select".
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Sprite.h"

class CharacterCustomizations;

class ItemCardMarks : public Behaviour {
 public:
  Ref<CharacterCustomizations> shop;
  SpritePtr card;          // an unmarked card's face
  SpritePtr selectedCard;  // the previewed card's face: the same, ringed

 protected:
  void LateUpdate() override;
};
