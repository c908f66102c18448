#pragma once
// The one controller of the match scene "Controller": loads the chosen arena on top of itself,
// takes the arena's spawn points, jail, bananas and match length from its SceneSetupController,
// spawns the player's monkey and three AI runners and three AI hunters at distinct random spawn
// points, runs the start sequence (with the guided tutorial on a role's first match), keeps the
// two team scores and decides the result: at once when every banana is delivered, otherwise when
// the clock runs out (strictly more points wins; a tie loses for the player). The controller pays
// a win (Wallet::kWinReward), traces the result and keeps the outcome, which
// UI_Manager shows and headless runs read. Once the match is being left it no longer ends.
//
// Spawned characters are named for the match trace, in this one place: "player", "runner0".."2",
// "hunter0".."2" (their GameObject name, which the AI and player code read as well).
// Every arena needs at least eight spawn points (seven are used up by the spawn, the rest are
// where caught runners reappear) and at least one banana; with fewer points the spawn stops with
// a logged error.
#include <memory>
#include <string>
#include <vector>

#include "game/MatchRules.h"
#include "game/Role.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"

class AI_Manager;
class FpsCam;
class FreeLookCamera;
class HudNavigationSystem;
class PickObj;
class TPMovementRB;
class Timer;
class UI_Manager;
class VirtualCamera;

enum class MatchOutcome { none, win, lose };

class GameController : public MatchRules {
 public:
  static Ref<GameController> instance;

  Ref<Timer> timer;
  Ref<TPMovementRB> player;
  std::vector<Ref<PickObj>> pickableObjects;
  std::vector<Ref<AI_Manager>> hunters;
  std::vector<Ref<AI_Manager>> runners;
  Prefab RunnerPlayer;
  Prefab HunterPlayer;
  Ref<Transform> ExtraObjects;
  Ref<GameObject> hudCanvas;
  Ref<HudNavigationSystem> hudSystem;
  Prefab HunterAI;
  Prefab RunnerAI;
  Ref<GameObject> mainCam;
  Ref<FreeLookCamera> thirdPersonCam;
  Ref<VirtualCamera> vCam;
  Ref<FpsCam> fpsCam;
  Ref<VirtualCamera> tutorialCam;
  bool isTutorial = false;

  // Called by the arena's cut-scene end: starts the start routine Init.
  void InitGame();
  // The start routine, one nested routine a phase: spawn (at once), fade-in and clock after 1.5 s
  // of real time, AI or the tutorial tour 2 s of game time later.
  Routine Init();
  void DisableFade();
  void TimerEnd();
  // The match's result so far: none until it ended.
  MatchOutcome outcome() const { return outcome_; }
  void EnableAllAI();
  void DisableAllAI();

  // The player's first delivery (Runner) or catch (Hunter) during the tutorial: the tutorial is
  // done ("Tutorial_<role>" = 1) and the AI wakes up. Does nothing outside the tutorial.
  void CompleteTutorial(Role role);

  std::vector<Banana*> Bananas() const override;
  void ShowJailed(bool jailed) override;

 protected:
  void Awake() override;
  void ShowScore() override;
  void AllBananasDelivered() override;
  void Delivered() override { CompleteTutorial(Role::Runner); }

 private:
  // Init's phases. Each holds the UI by a Ref and stops when it went during a wait.
  // Spawns the player and the AI behind the fade; false when the arena has too few spawn points.
  bool SpawnMatch(UI_Manager* ui);
  void WirePlayerView();  // the chosen camera follows the player; a Runner sees the bananas outlined
  Routine FadeIn(Ref<UI_Manager> ui);
  Routine Opening(Ref<UI_Manager> ui);
  Routine RunnerTour(Ref<UI_Manager> ui);
  Routine HunterTour(Ref<UI_Manager> ui);
  void SpawnAI(const Prefab& prefab, const char* role, std::vector<Ref<AI_Manager>>& team);
  void SetAllAI(bool active);
  void TourTo(Transform& target);
  // Ends the match for the player: a win (empty loseText) or a loss with its reason.
  void EndMatch(bool won, std::string loseText);

  Role playerType_ = Role::Runner;  // Init's role, read at its first step
  MatchOutcome outcome_ = MatchOutcome::none;
};
