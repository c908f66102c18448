#include "match/GotoMain.h"

#include "platform/SceneManager.h"

void GotoMain::Start() { StartCoroutine(waitForTime()); }

Routine GotoMain::waitForTime() {
  co_await WaitForSeconds(waitTime);
  SceneManager::LoadSceneAsync("MainMenu", LoadSceneMode::Single);
}
