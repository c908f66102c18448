#pragma once
// The probe of a navmesh jump: a navigation agent placed at the jump target that plans back
// toward the jumping character. On an unconnected region its path is partial and ends at the
// point of the target's region nearest to the character: the landing point.
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class NavMeshAgent;

class ReturnNavmeshInfo : public Behaviour {
 public:
  Ref<NavMeshAgent> agent;  // taken from its own object at creation

  // The last corner of the path planned toward agentPosition; the probe's own position when no
  // path can be planned.
  Vector3 ReturnClosestPointBackToAgent(const Vector3& agentPosition);
  bool IsOnNavMesh() const;

 protected:
  void Awake() override;
};
