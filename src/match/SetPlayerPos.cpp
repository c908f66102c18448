/*
 * Chooses one of two places by the stored role and copies its position and rotation to the
 * character.
 */
#include "match/SetPlayerPos.h"

#include "game/PrefKeys.h"
#include "platform/prefs/PlayerPrefs.h"

void SetPlayerPos::Start() {
  const Ref<Transform>& place = PlayerPrefs::GetInt(PrefKeys::Character) != 0 ? hunterPos : runnerPos;
  if (player && place) player->SetPositionAndRotation(place->position(), place->rotation());
}
