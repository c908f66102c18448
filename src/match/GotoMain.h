#pragma once
// Leaves its scene for "MainMenu" waitTime seconds of game time after its first frame.
#include "platform/Behaviour.h"
#include "platform/Routine.h"

class GotoMain : public Behaviour {
 public:
  float waitTime = 0;  // seconds

 protected:
  void Start() override;

 private:
  Routine waitForTime();
};
