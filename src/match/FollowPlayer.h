#pragma once
// Sends a navigation agent after a target: its destination is the target's position, every frame.
#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/Transform.h"

class NavMeshAgent;

class FollowPlayer : public Behaviour {
 public:
  Ref<Transform> player;
  Ref<NavMeshAgent> agent;

 protected:
  void Update() override;
};
