/*
 * Starts one tween that passes each whole number to updateCoins, which writes it to the text.
 */
#include "match/floatCountUp.h"

#include <string>

#include "platform/tween/DOVirtual.h"
#include "platform/ui/Text.h"

void floatCountUp::Start() {
  reward = 0;
  // SetUpdate(true) keeps the count running at time scale 0; the link ends it with this object,
  // which the callback captures.
  DOVirtual::Int(0, 100, 2, [this](int val) { updateCoins(val); })
      .SetEase(Ease::OutSine)
      .SetDelay(2)
      .SetUpdate(true)
      .SetLink(*this);
}

void floatCountUp::updateCoins(int val) {
  if (text) text->text = std::to_string(val);
}
