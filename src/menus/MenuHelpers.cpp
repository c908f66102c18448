/*
 * Switches objects behind a null check, and raises the loading cover before it requests the scene.
 */
#include "menus/MenuHelpers.h"

#include "platform/core/SceneManager.h"

void ShowLoadingAndLoad(const Ref<GameObject>& loadingPanel, std::string_view sceneName) {
  SetShown(loadingPanel, true);
  SceneManager::LoadSceneAsync(sceneName);
}

void SetShown(const Ref<GameObject>& obj, bool on) {
  if (obj) obj->SetActive(on);
}
