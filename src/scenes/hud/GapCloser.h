#pragma once
// Closes the gap a hidden widget leaves in a column: while `gap` is inactive, the card is `height`
// units shorter, what lies above the gap moves down by half of it and what lies below moves up by
// half (the card is centred on its column), so the rest stays evenly spaced; shown again, all goes
// back. Positions are the widgets' anchored positions, in the card's units.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class GameObject;
class RectTransform;

class GapCloser : public Behaviour {
 public:
  Ref<GameObject> gap;
  Ref<RectTransform> card;
  float height = 0;  // units: the widget's height and the space after it
  std::vector<Ref<RectTransform>> above, below;

 protected:
  void LateUpdate() override;

 private:
  bool closed_ = false;
};
