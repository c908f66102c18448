/*
 * Runs two countdowns in turn, both set to waitTime on entry.
 */
#include "ai/IdleState.h"

#include "ai/AI_Manager.h"
#include "ai/ChaseState.h"
#include "ai/FleeState.h"
#include "ai/SearchState.h"
#include "platform/core/Time.h"

void IdleState::EnterState() {
  remainingTime = waitTime;
  StartWait = waitTime;
}

void IdleState::RunsCurrntState() {
  if (StartWait > 0 && manager->isChaser) {
    StartWait -= Time::deltaTime();
    return;
  }
  if (!manager->isChaser) {
    manager->ChangeState(*manager->fleeState);
    return;
  }
  remainingTime -= Time::deltaTime();
  manager->DetectEnemy();
  // Detection is tested before the time limit, so a character seen in the very frame the time runs
  // out is still chased.
  if (manager->EnemyDetected)
    manager->ChangeState(*manager->chaseState);
  else if (remainingTime < 0)
    manager->ChangeState(*manager->searchState);
}
