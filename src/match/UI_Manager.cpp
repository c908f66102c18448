#include "match/UI_Manager.h"

#include <string>

#include "match/GameController.h"
#include "game/SceneObjects.h"
#include "game/PrefKeys.h"
#include "platform/core/Application.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

Ref<UI_Manager> UI_Manager::instance;

namespace {
constexpr float kLeaveSeconds = 3;  // game time between a result button and the scene load
constexpr int kLastCountedArena = 2;  // from here "next" draws one of arenas 0..2

void SetText(const Ref<Text>& text, std::string value) {
  if (text) text->text = std::move(value);
}

void SetHudShown(bool shown) {
  if (GameController* gc = GameController::instance.get()) SetShown(gc->hudCanvas, shown);
}
}  // namespace

void UI_Manager::Awake() {
  if (!instance) instance = this;
}

void UI_Manager::Start() { SetShown(FadeImg, true); }

void UI_Manager::UpdateScore() {
  GameController* gc = GameController::instance.get();
  if (!gc) return;
  SetText(runnerScore, std::to_string(gc->runnerScore));
  SetText(chaserScore, std::to_string(gc->chaserScore));
}

void UI_Manager::EnableControls() { SetControlsShown(true); }
void UI_Manager::DisableControls() { SetControlsShown(false); }

void UI_Manager::SetControlsShown(bool shown) {
  for (auto& control : controls) SetShown(control, shown);
}

void UI_Manager::PauseGame() {
  SetShown(PausePanel, true);
  SetHudShown(false);
  Time::SetTimeScale(0);
}

void UI_Manager::UnPauseGame() {
  SetHudShown(true);
  Time::SetTimeScale(1);
  SetShown(PausePanel, false);
}

void UI_Manager::WinGame() {
  if (leaving_) return;
  SetHudShown(false);
  Time::SetTimeScale(0);
  SetText(WinCoins, std::to_string(kWinCoins) + " Coins");
  SetShown(WinPanel, true);
}

void UI_Manager::LoseGame() {
  if (leaving_) return;
  SetHudShown(false);
  Time::SetTimeScale(0);
  SetShown(LosePanel, true);
}

// Without the ad facade the double-coins offer does nothing at all and stays visible.
void UI_Manager::Free2xCoins() {}

void UI_Manager::UpdateCoins(int val) { SetText(WinCoins, std::to_string(val) + " Coins"); }

void UI_Manager::ReplayGame() { LoadSelectedScene("EnvSelection"); }

void UI_Manager::NextBtn() {
  int e = PlayerPrefs::GetInt(PrefKeys::Env);
  PlayerPrefs::SetInt(PrefKeys::EnvUnlocked(e + 1), 1);
  int next = e < kLastCountedArena ? e + 1 : Random::Range(0, kLastCountedArena + 1);
  PlayerPrefs::SetInt(PrefKeys::Env, next);
  LoadSelectedScene("Controller");
}

void UI_Manager::MainMenu() { LoadSelectedScene("MainMenu"); }

void UI_Manager::RateUs() {
  if (!storePage.empty()) Application::OpenURL(storePage);
}

void UI_Manager::RemoveAds() {
  SetShown(AdLoadingPanel, true);
  Time::SetTimeScale(0);
}

void UI_Manager::LoadSelectedScene(std::string_view sceneName) {
  SetShown(WinPanel, false);
  SetShown(PausePanel, false);
  SetShown(LosePanel, false);
  leaving_ = true;
  Time::SetTimeScale(1);
  SetShown(LoadingPanel, true);
  StartCoroutine(LoadNextScene(std::string(sceneName)));
}

Routine UI_Manager::LoadNextScene(std::string sceneName) {
  co_await WaitForSeconds(kLeaveSeconds);
  SceneManager::LoadSceneAsync(sceneName, LoadSceneMode::Single);
}
