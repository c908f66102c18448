#pragma once
// Moves its object from the arena scene into the match scene on the first frame (under
// GameController::ExtraObjects); without a live controller it goes to the root of its own scene.
#include "platform/core/Behaviour.h"

class UnParentOnStart : public Behaviour {
 protected:
  void Start() override;
};
