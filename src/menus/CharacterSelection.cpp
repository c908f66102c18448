#include "menus/CharacterSelection.h"

#include "menus/MusicController.h"
#include "game/PrefKeys.h"
#include "menus/MenuHelpers.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/core/SceneManager.h"

void CharacterSelection::SelectCharacter(int id) {
  MusicController::Click();
  PlayerPrefs::SetInt(PrefKeys::Character, id);
  LoadSelectedScene("Customizations");
}

void CharacterSelection::BackToMainMenu() {
  MusicController::Click();
  SceneManager::LoadSceneAsync("MainMenu");
}

void CharacterSelection::LoadSelectedScene(std::string_view sceneName) { ShowLoadingAndLoad(LoadingPanel, sceneName); }
