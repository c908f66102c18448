#pragma once
// The AI runner's whole behaviour while active: wander over the navmesh, draw a free banana at
// random, walk to it and, once carrying one, walk to that banana's drop point. Picking up and
// delivering are done by the pick-up and drop-point components, which write objectPicked,
// TargetPos and targetObj here and call RemovePickable.
#include <vector>

#include "ai/State.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class AI_Manager;
class Banana;

class FleeState : public State {
 public:
  Ref<AI_Manager> manager;
  std::vector<Ref<Banana>> pickableObj;  // candidates; appended on every entry, thinned by draws
  Ref<Banana> targetObj;                 // the banana chosen, or the one carried
  Vector3 TargetPos{0};                  // the chosen banana's position, or the drop point
  bool foundTarget = false;
  bool objectPicked = false;
  float timer = 0;         // seconds since the last wander destination
  float wanderTime = 0;    // seconds: longest time before a new wander destination
  float wanderRadius = 0;  // units

  void EnterState() override;
  void RunsCurrntState() override;
  void ExitState() override;
  std::string_view traceName() const override { return "FleeState"; }

  // Removes the first occurrence of p (after its delivery) and goes back to wandering.
  void RemovePickable(Banana& p);
  // Draws a free banana; of n candidates at most ceil(n / 2) are drawn, and drawn ones that are
  // already picked leave the list for good.
  void CheckPickableObjects();
  // A random navmesh point within dist of origin; the mask is ignored (all areas).
  Vector3 RandomNavSphere(const Vector3& origin, float dist, int layermask);
};
