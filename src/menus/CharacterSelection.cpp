/*
 * Stores the chosen role and goes on to the shop behind a loading panel, or returns to the main
 * menu without one.
 */
#include "menus/CharacterSelection.h"

#include "game/PrefKeys.h"
#include "menus/MenuHelpers.h"
#include "menus/MusicController.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "services/KelmorAnalytics.h"

void CharacterSelection::SelectCharacter(int id) {
  MusicController::Click();
  // Stored before the load starts, so the next scene can already read the new role.
  PlayerPrefs::SetInt(PrefKeys::Character, id);
  if (KelmorAnalytics* logger = KelmorAnalytics::Instance()) {
    logger->LogScreen("CharacterSelection");
    // Any id other than 0 is logged as the hunter.
    logger->LogScreen(id != 0 ? "HunterCharacterSelected" : "RunnerCharacterSelected");
  }
  LoadSelectedScene("Customizations");
}

void CharacterSelection::BackToMainMenu() {
  MusicController::Click();
  SceneManager::LoadSceneAsync("MainMenu");
}

void CharacterSelection::LoadSelectedScene(std::string_view sceneName) { ShowLoadingAndLoad(LoadingPanel, sceneName); }
