#pragma once
// What the monkeys read of a banana: whether it is carried, and its drop point. The match's
// banana (PickObj) is one.
#include "game/IPickable.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

class Banana : public Behaviour, public IPickable {
 public:
  Ref<Transform> TargetPos;  // the drop point; its object stays hidden until the pick-up
  bool isPicked = false;     // never cleared

  bool IsPicked() const override { return isPicked; }
};
