#pragma once
// Places a character by the chosen role ("Character": 0 Runner, else Hunter) on the first frame.
#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/Transform.h"

class SetPlayerPos : public Behaviour {
 public:
  Ref<Transform> player;
  Ref<Transform> runnerPos;
  Ref<Transform> hunterPos;

 protected:
  void Start() override;
};
