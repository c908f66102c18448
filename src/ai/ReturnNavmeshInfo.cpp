/*
 * Plans a path from its own agent to a given position and reports where that path ends.
 */
#include "ai/ReturnNavmeshInfo.h"

#include "platform/core/GameObject.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshPath.h"

void ReturnNavmeshInfo::Awake() { agent = GetComponent<NavMeshAgent>(); }

Vector3 ReturnNavmeshInfo::ReturnClosestPointBackToAgent(const Vector3& agentPosition) {
  NavMeshPath path;
  // Returning here on a failed plan keeps corners().back() to paths that were actually planned.
  if (!agent || !agent->CalculatePath(agentPosition, path)) return transform().position();
  return path.corners().back();
}

bool ReturnNavmeshInfo::IsOnNavMesh() const { return agent && agent->isOnNavMesh(); }
