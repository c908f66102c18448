#pragma once
// Where every agent starts and returns to. A runner moves on to flee at its first active frame.
// A hunter waits waitTime seconds of active frames without looking (the start phase), then looks
// every frame for up to waitTime more: chase on the first detection, search if nobody was seen.
// Idle does not stop the navigation agent: a walking agent walks on to its last destination.
#include "ai/State.h"
#include "platform/core/Ref.h"

class AI_Manager;

class IdleState : public State {
 public:
  Ref<AI_Manager> manager;
  float waitTime = 0;       // seconds, the length of each of the two phases
  float remainingTime = 0;  // seconds left in the look-around phase
  float StartWait = 0;      // seconds left in the start phase

  void EnterState() override;
  void RunsCurrntState() override;
  void ExitState() override {}
  std::string_view traceName() const override { return "IdleState"; }
};
