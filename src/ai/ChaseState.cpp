/*
 * Steers toward the enemy copied on entry and turns its distance into a countdown that ends in
 * idle.
 */
#include "ai/ChaseState.h"

#include "ai/AI_Manager.h"
#include "ai/IdleState.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavMeshAgent.h"

void ChaseState::EnterState() {
  currentEnemy = manager->currentEnemy;
  remainingTime = coolDownTime;
}

void ChaseState::RunsCurrntState() {
  if (!manager->isGrounded) return;
  bool inRadius = false;
  if (Transform* enemy = currentEnemy.get()) {
    NavMeshAgent& agent = *manager->agent;
    if (agent.isOnNavMesh()) agent.SetDestination(enemy->position());
    inRadius = Vec3::Distance(transform().position(), enemy->position()) <= manager->detectionRadius;
  }
  // With coolDownTime 2, one second outside leaves 1; a single frame back inside makes it 2 again.
  if (inRadius)
    remainingTime = coolDownTime;
  else
    remainingTime -= Time::deltaTime();
  if (remainingTime <= 0) manager->ChangeState(*manager->idleState);
}
