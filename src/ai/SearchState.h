#pragma once
// The hunter's patrol: wanders over the navmesh and looks for a character every frame (also while
// falling); switches to the chase on a detection, but only once grounded.
#include "ai/State.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class AI_Manager;

class SearchState : public State {
 public:
  Ref<AI_Manager> manager;
  float wanderRadius = 0;  // units
  float wanderTime = 0;    // seconds: longest time before a new destination
  float timer = 0;         // seconds since the last destination

  void EnterState() override;
  void RunsCurrntState() override;
  void ExitState() override {}
  std::string_view traceName() const override { return "SearchState"; }

  // A random navmesh point within dist of origin on the areas of layermask.
  Vector3 RandomNavSphere(const Vector3& origin, float dist, int layermask);
};
