/*
 * Moves the character once, leaving it in place when it or the chosen spot is unset.
 */
#include "match/SetPlayerPos.h"

#include "game/Role.h"

void SetPlayerPos::Start() {
  const Ref<Transform>& place = StoredRole() == Role::Hunter ? hunterPos : runnerPos;
  if (player && place) player->SetPositionAndRotation(place->position(), place->rotation());
}
