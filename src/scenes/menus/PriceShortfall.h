#pragma once
// Under the shop's "Not enough coins": what the previewed item costs and how many coins are
// missing, read each frame while the panel is up.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class CharacterCustomizations;
class Text;

class PriceShortfall : public Behaviour {
 public:
  Ref<CharacterCustomizations> shop;
  Ref<Text> text;

  // "It costs 300 coins: 120 more to go" (price and balance in coins).
  static std::string Describe(int price, int coins);

 protected:
  void LateUpdate() override;
};
