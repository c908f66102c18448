#pragma once
// Places a character by the chosen role ("Character": 0 Runner, else Hunter) on the first frame.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

class SetPlayerPos : public Behaviour {
 public:
  Ref<Transform> player;
  Ref<Transform> runnerPos;
  Ref<Transform> hunterPos;

 protected:
  void Start() override;
};
