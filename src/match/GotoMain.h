#pragma once
// Leaves its scene for "MainMenu" waitTime seconds of game time after its first frame.
#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"

class GotoMain : public Behaviour {
 public:
  float waitTime = 0;  // seconds

 protected:
  void Start() override;

 private:
  Routine waitForTime();
};
