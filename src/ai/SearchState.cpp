/*
 * Looks for a character and, until one is found, keeps giving the agent random destinations
 * through the Wander helpers.
 */
#include "ai/SearchState.h"

#include "ai/AI_Manager.h"
#include "ai/ChaseState.h"
#include "ai/Wander.h"
#include "platform/core/GameObject.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"

void SearchState::EnterState() {
  // A stop left over from earlier would keep the agent standing despite its new destinations.
  manager->agent->SetIsStopped(false);
  timer = wanderTime;  // the first frame chooses a destination at once
}

void SearchState::RunsCurrntState() {
  manager->DetectEnemy();
  if (!manager->isGrounded) return;
  if (manager->EnemyDetected) {
    manager->ChangeState(*manager->chaseState);
    return;
  }
  NavMeshAgent& agent = *manager->agent;
  Vector3 position = transform().position();
  if (!Wander::Due(timer, wanderTime, position, agent.destination())) return;
  agent.SetDestination(RandomNavSphere(position, wanderRadius, NavMesh::AllAreas));
  // Due only adds to timer; without this reset, every frame after wanderTime would choose a new
  // destination.
  timer = 0;
}

Vector3 SearchState::RandomNavSphere(const Vector3& origin, float dist, int layermask) {
  return Wander::RandomNavPoint(origin, dist, layermask);
}
