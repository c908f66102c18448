#pragma once
// The match HUD and results: the scores, the panels other match code shows and hides, the pause
// menu, the win and lose panels (showing the result GameController decided and paid) and the
// result buttons (next arena, replay, main menu, rate).
//
// Leaving (LoadSelectedScene) sets the time scale to 1 and loads the scene after 3 s of game
// time. Once leaving has begun the match can no longer end: the controller reports no result and
// WinGame and LoseGame do nothing, so neither the clock running out nor a last delivery during the
// wait can freeze time again and hold back the load.
#include <string>
#include <string_view>

#include "match/MatchPanels.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

// Its panels (PausePanel, hintPanel, ...) are MatchPanels' members, set by the scene in one go.
class UI_Manager : public Behaviour, public MatchPanels {
 public:
  static Ref<UI_Manager> instance;

  // The app's store page that RateUs opens, its query naming the app (`id`), as the deployment
  // configuration gives it (the scene sets it); empty opens nothing.
  std::string storePage;

  void UpdateScore();
  void EnableControls();
  void DisableControls();
  void PauseGame();
  void UnPauseGame();
  void WinGame();
  void LoseGame();
  void Free2xCoins();
  void UpdateCoins(int val);
  void ReplayGame();
  void NextBtn();
  void MainMenu();
  void RateUs();
  void RemoveAds();
  void LoadSelectedScene(std::string_view sceneName);
  Routine LoadNextScene(std::string sceneName);

  // True from LoadSelectedScene on: the match is being left and cannot end any more.
  bool isLeaving() const { return leaving_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void SetControlsShown(bool shown);
  bool leaving_ = false;
  bool controlsOff_ = false;
};
