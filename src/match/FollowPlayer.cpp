/*
 * Sets the agent's destination again every frame, skipping frames where either reference is empty.
 */
#include "match/FollowPlayer.h"

#include "platform/navigation/NavMeshAgent.h"

void FollowPlayer::Update() {
  if (player && agent) agent->SetDestination(player->position());
}
