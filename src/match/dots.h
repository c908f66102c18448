#pragma once
// A row of dots for "loading" labels: empty when shown, one more "." every timeR seconds of game
// time, and back to a single dot once more than `count` have been added. With count 3 it shows
// nothing, 1, 2, 3, then cycles 1, 2, 3, 4 dots. Holds while the game is paused.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class Text;

class dots : public Behaviour {
 public:
  float timeR = 0;  // seconds between dots
  int count = 0;
  Ref<Text> t;
  int currentCount = 0;
  float currentTime = 0;  // seconds

 protected:
  void OnEnable() override;
  void Update() override;
};
