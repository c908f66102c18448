#pragma once
// The base of the AI states. AI_Manager::ChangeState calls ExitState on the state it leaves and
// EnterState on the one it enters; RunsCurrntState runs once per frame on the current state while
// the agent is active. The base versions do nothing.
#include <string_view>

#include "platform/core/Behaviour.h"

class State : public Behaviour {
 public:
  virtual void EnterState() {}
  virtual void RunsCurrntState() {}
  virtual void ExitState() {}

  // The state's class name, as the match trace records it ("FleeState", ...).
  virtual std::string_view traceName() const = 0;
};
