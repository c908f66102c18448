/*
 * Shows the match's state and carries the player out of it. PauseGame, WinGame and LoseGame each
 * hide the HUD, show a panel and freeze time with that panel as the holder; UnPauseGame releases
 * the pause panel's own hold. ReplayGame, NextBtn and MainMenu all go through LoadSelectedScene,
 * which drops every hold and starts the LoadNextScene coroutine. The leaving_ flag set there makes
 * later results do nothing.
 */
#include "match/UI_Manager.h"

#include <string>

#include "ads/AddsCalling.h"
#include "game/MatchTrace.h"
#include "game/PrefKeys.h"
#include "game/SceneObjects.h"
#include "game/Wallet.h"
#include "match/GameController.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/TimeFreeze.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/tween/DOVirtual.h"
#include "platform/ui/Image.h"
#include "platform/ui/Notices.h"
#include "platform/ui/Text.h"
#include "player/TPMovementRB.h"
#include "services/KelmorAnalytics.h"

Ref<UI_Manager> UI_Manager::instance;

namespace {
constexpr float kLeaveSeconds = 3;  // game time between a result button and the scene load
constexpr float kDoubleCoinsSeconds = 2;
constexpr float kDoubleCoinsDelaySeconds = 1;

// Without a controller or a player this is false, so the result is logged as a runner's.
bool PlayerIsHunter() {
  GameController* game = GameController::instance.get();
  return game && game->player && game->player->isChaser;
}
constexpr int kLastCountedArena = 2;  // from here "next" draws one of arenas 0..2

void SetText(const Ref<Text>& text, std::string value) {
  if (text) text->text = std::move(value);
}

void SetHudShown(bool shown) {
  if (GameController* gc = GameController::instance.get()) SetShown(gc->hudCanvas, shown);
}

void AskForInterstitial() {
  if (AddsCalling* ads = AddsCalling::Instance()) ads->ShowAds();
}
}  // namespace

void UI_Manager::Awake() {
  // A second manager does not displace the one already held here.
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

// Hidden controls also mean no keyboard, mouse or controller for the player's monkey.
void UI_Manager::SetControlsShown(bool shown) {
  for (auto& control : controls) SetShown(control, shown);
  Input::SetPlayerControlsEnabled(shown);
  // Remembered so that OnDestroy turns input back on only if this manager's last call turned it
  // off.
  controlsOff_ = !shown;
}

// Leaving mid-tour must not take the player's controls into the next scene.
void UI_Manager::OnDestroy() {
  if (controlsOff_) Input::SetPlayerControlsEnabled(true);
}

void UI_Manager::PauseGame() {
  SetShown(PausePanel, true);
  SetHudShown(false);
  AskForInterstitial();
  // The panel is the key of the hold: UnPauseGame has to pass the same one to Release.
  TimeFreeze::Hold(PausePanel.get());
}

void UI_Manager::UnPauseGame() {
  SetHudShown(true);
  TimeFreeze::Release(PausePanel.get());
  SetShown(PausePanel, false);
}

void UI_Manager::WinGame() {
  if (leaving_) return;
  SetHudShown(false);
  TimeFreeze::Hold(WinPanel.get());
  SetText(WinCoins, std::to_string(Wallet::kWinReward) + " Coins");
  SetShown(WinPanel, true);
  AskForInterstitial();
  KelmorAnalytics::Log(PlayerIsHunter() ? "Player_Hunter_Win" : "Player_Runner_Win");
}

void UI_Manager::LoseGame() {
  if (leaving_) return;
  SetHudShown(false);
  TimeFreeze::Hold(LosePanel.get());
  SetShown(LosePanel, true);
  AskForInterstitial();
  KelmorAnalytics::Log(PlayerIsHunter() ? "Player_Hunter_Lose" : "Player_Runner_Lose");
}

// Without the ad facade the double-coins offer does nothing at all and stays visible. The count-up
// runs on real time: the result panel holds the game at time scale 0.
void UI_Manager::Free2xCoins() {
  AddsCalling* ads = AddsCalling::Instance();
  if (!ads) return;
  ads->ShowRewardedAds();
  SetShown(freeCoinsBtn, false);
  // With its delay the count-up ends 3 s after the press: 1 s of waiting, then 2 s of counting
  // from the reward to twice the reward. The callback captures this, so the link ties the tween to
  // this object.
  DOVirtual::Int(Wallet::kWinReward, 2 * Wallet::kWinReward, kDoubleCoinsSeconds, [this](int val) { UpdateCoins(val); })
      .SetDelay(kDoubleCoinsDelaySeconds)
      .SetUpdate(true)
      .SetLink(*this);
}

void UI_Manager::UpdateCoins(int val) { SetText(WinCoins, std::to_string(val) + " Coins"); }

void UI_Manager::ReplayGame() {
  KelmorAnalytics::Log("ReplayGame");
  LoadSelectedScene("EnvSelection");
}

void UI_Manager::NextBtn() {
  int e = PlayerPrefs::GetInt(PrefKeys::Env);
  PlayerPrefs::SetInt(PrefKeys::EnvUnlocked(e + 1), 1);
  // Arena 0 leads to 1 and arena 1 to 2. From arena 2 on the draw is random, its upper bound 3
  // being exclusive, and it may give the arena just played again.
  int next = e < kLastCountedArena ? e + 1 : Random::Range(0, kLastCountedArena + 1);
  PlayerPrefs::SetInt(PrefKeys::Env, next);
  KelmorAnalytics::Log("NextLevelBtnPressed");
  LoadSelectedScene("Controller");
}

void UI_Manager::MainMenu() { LoadSelectedScene("MainMenu"); }

void UI_Manager::RateUs() {
  if (!storePage.empty()) OpenUrlOrPostIt(storePage);
}

void UI_Manager::RemoveAds() {
  SetShown(AdLoadingPanel, true);
  TimeFreeze::Hold(AdLoadingPanel.get());
}

void UI_Manager::LoadSelectedScene(std::string_view sceneName) {
  SetShown(WinPanel, false);
  SetShown(PausePanel, false);
  SetShown(LosePanel, false);
  // Set before the holds are dropped, so that a result arriving from here on cannot freeze time
  // again.
  leaving_ = true;
  // Drops the holds of all panels at once, whichever button led here. LoadNextScene waits on game
  // time, which would not advance while a hold kept the time scale at 0.
  TimeFreeze::ReleaseAll();
  SetShown(LoadingPanel, true);
  // The name is copied into a string the coroutine owns, since a view could outlive its characters
  // during the wait.
  StartCoroutine(LoadNextScene(std::string(sceneName)));
}

Routine UI_Manager::LoadNextScene(std::string sceneName) {
  co_await WaitForSeconds(kLeaveSeconds);
  SceneManager::LoadSceneAsync(sceneName, LoadSceneMode::Single);
}
