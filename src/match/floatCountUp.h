#pragma once
// Counts a number from 0 up to 100 on a text: 2 s of real time after the first frame, over 2 s
// with an ease-out-sine curve.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class Text;

class floatCountUp : public Behaviour {
 public:
  int reward = 0;
  Ref<Text> text;

  void updateCoins(int val);

 protected:
  void Start() override;
};
