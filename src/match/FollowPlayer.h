#pragma once
// Sends a navigation agent after a target: its destination is the target's position, every frame.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

class NavMeshAgent;

class FollowPlayer : public Behaviour {
 public:
  Ref<Transform> player;
  Ref<NavMeshAgent> agent;

 protected:
  void Update() override;
};
