/*
 * Waits in a coroutine, then loads the menu in Single mode, replacing the open scenes.
 */
#include "match/GotoMain.h"

#include "platform/core/SceneManager.h"

void GotoMain::Start() { StartCoroutine(waitForTime()); }

Routine GotoMain::waitForTime() {
  co_await WaitForSeconds(waitTime);
  SceneManager::LoadSceneAsync("MainMenu", LoadSceneMode::Single);
}
