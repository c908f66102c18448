#pragma once
// A hunter's catch trigger: passes every touch on to MatchRules::Catch, which decides the point.
// On the player's hunter every touch of a catchable character, an AI hunter's included, shows the
// hit effect, pulses and completes the Hunter tutorial.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class AI_Manager;
class TPMovementRB;

class CharacterTrigger : public Behaviour {
 public:
  bool isAI = false;
  Ref<AI_Manager> manager;       // the owner when isAI
  Ref<TPMovementRB> controller;  // the owner otherwise
  bool isChaser = false;         // copied from the owner on the first frame

 protected:
  void Start() override;
  void OnTriggerEnter(Collider& other) override;
};
