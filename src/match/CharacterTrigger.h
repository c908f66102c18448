#pragma once
// A hunter's catch trigger: every character it touches that can be caught gets Caught() (a runner
// is jailed and scores a hunter point; a hunter ignores it). On the player's hunter every such
// touch, an AI hunter's included, shows the hit effect, pulses and completes the Hunter tutorial.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class AI_Manager;
class ICatchAble;
class TPMovementRB;

class CharacterTrigger : public Behaviour {
 public:
  bool isAI = false;
  Ref<AI_Manager> manager;       // the owner when isAI
  Ref<TPMovementRB> controller;  // the owner otherwise
  bool isChaser = false;         // copied from the owner on the first frame
  // The last character touched; read only during the contact.
  ICatchAble* catchable = nullptr;

 protected:
  void Start() override;
  void OnTriggerEnter(Collider& other) override;
};
