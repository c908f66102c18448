/*
 * Keeps a runner wandering until a banana is chosen, then steers it to TargetPos every frame.
 * foundTarget selects between these two modes, and objectPicked decides whether TargetPos follows
 * the drop point or stays at the chosen banana. Each wander step that falls due without a carried
 * banana also draws from pickableObj, which EnterState fills.
 */
#include "ai/FleeState.h"

#include <algorithm>

#include "ai/AI_Manager.h"
#include "ai/Wander.h"
#include "game/Banana.h"
#include "game/MatchRules.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"

void FleeState::EnterState() {
  NavMeshAgent& agent = *manager->agent;
  agent.SetEnabled(true);
  agent.SetIsStopped(false);
  // Not cleared first: a runner that enters again lists the free bananas twice.
  if (MatchRules* rules = MatchRules::current.get())
    for (Banana* banana : rules->Bananas())
      if (banana && !banana->isPicked) pickableObj.push_back(banana);
}

void FleeState::ExitState() {
  if (NavMeshAgent* agent = manager->agent.get()) agent->SetIsStopped(true);
}

void FleeState::RunsCurrntState() {
  NavMeshAgent& agent = *manager->agent;
  if (foundTarget) {
    if (objectPicked && targetObj && targetObj->TargetPos) {
      TargetPos = targetObj->TargetPos->position();
    } else if (!objectPicked && (!targetObj || targetObj->isPicked)) {
      foundTarget = false;  // somebody else took it
      return;
    }
    if (agent.isOnNavMesh()) agent.SetDestination(TargetPos);
    return;
  }
  Vector3 position = transform().position();
  if (!Wander::Due(timer, wanderTime, position, agent.destination())) return;
  // Set before the draw, so the runner keeps roaming if no free banana turns up; a successful draw
  // replaces this destination on the next frame.
  if (agent.isOnNavMesh()) agent.SetDestination(RandomNavSphere(position, wanderRadius, NavMesh::AllAreas));
  timer = 0;
  if (objectPicked)
    foundTarget = true;  // picked one up while wandering: deliver it, no draw
  else
    CheckPickableObjects();
}

void FleeState::RemovePickable(Banana& p) {
  auto it = std::find(pickableObj.begin(), pickableObj.end(), &p);
  if (it != pickableObj.end()) pickableObj.erase(it);
  // Cleared even when p was not in the list.
  foundTarget = false;
}

void FleeState::CheckPickableObjects() {
  // The list shrinks while i grows: with five candidates that are all taken, draws happen at sizes
  // 5, 4 and 3, then i = 3 meets size 2 and the loop ends.
  for (int i = 0; i < static_cast<int>(pickableObj.size()); ++i) {
    int idx = Random::Range(0, static_cast<int>(pickableObj.size()));
    // A reference into the vector, so it must not be used after the erase below.
    const Ref<Banana>& candidate = pickableObj[static_cast<size_t>(idx)];
    if (candidate && !candidate->isPicked) {
      foundTarget = true;
      targetObj = candidate;
      TargetPos = candidate->transform().position();
      return;
    }
    pickableObj.erase(pickableObj.begin() + idx);
  }
}

Vector3 FleeState::RandomNavSphere(const Vector3& origin, float dist, int /*layermask*/) {
  return Wander::RandomNavPoint(origin, dist, NavMesh::AllAreas);
}
