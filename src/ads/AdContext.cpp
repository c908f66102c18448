/*
 * Builds the tags afresh on each call, from the active scene and the saved preferences.
 */
#include "ads/AdContext.h"

#include "game/PrefKeys.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"

std::vector<std::string> AdContext() {
  return {"scene:" + SceneManager::GetActiveScene().name,
          PlayerPrefs::GetInt(PrefKeys::Character) != 0 ? "role:hunter" : "role:runner",
          "arena:" + std::to_string(PlayerPrefs::GetInt(PrefKeys::Env))};
}
