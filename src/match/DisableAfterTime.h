#pragma once
// A timed panel: each time its object is shown, it waits waitTime seconds of real time (so it
// runs while the game is paused), then gives time back and hides its object. A panel that froze
// the game resumes it this way, unless a pause, a result or a dialog still holds the freeze.
#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"

class DisableAfterTime : public Behaviour {
 public:
  int waitTime = 0;  // seconds

 protected:
  void OnEnable() override;

 private:
  Routine waitforTime();
};
