#pragma once
// The hunter's pursuit of the character its last detection found. It steers toward that one
// character every frame (never re-detecting) and gives up, back to idle, once the character has
// stayed farther than the manager's detectionRadius for coolDownTime seconds; the countdown
// restarts whenever it comes back within the radius and is frozen while the hunter is airborne.
// A chased character that no longer exists counts as out of the radius.
#include "ai/State.h"
#include "platform/core/Ref.h"

class AI_Manager;
class Transform;

class ChaseState : public State {
 public:
  Ref<AI_Manager> manager;
  Ref<Transform> currentEnemy;  // fixed on entry
  float coolDownTime = 0;       // seconds beyond the radius before giving up
  float remainingTime = 0;      // seconds left before giving up

  void EnterState() override;
  void RunsCurrntState() override;
  void ExitState() override {}
  std::string_view traceName() const override { return "ChaseState"; }
};
