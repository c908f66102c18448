#pragma once
// The one controller of the match scene "Controller": loads the chosen arena on top of itself,
// takes the arena's spawn points, jail, bananas and match length from its SceneSetupController,
// spawns the player's monkey and three AI runners and three AI hunters at distinct random spawn
// points, runs the start sequence (with the guided tutorial on a role's first match), keeps the
// two team scores and decides the result: at once when every banana is delivered, otherwise when
// the clock runs out (strictly more points wins; a tie loses for the player).
//
// Spawned characters are named for the match trace, in this one place: "player", "runner0".."2",
// "hunter0".."2" (their GameObject name, which the AI and player code read as well).
// Every arena needs at least eight spawn points (seven are used up by the spawn, the rest are
// where caught runners reappear) and at least one banana; with fewer points the spawn stops with
// a logged error.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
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
class VirtualCamera;

// A list of spawn points shared by reference: the arena's list, the spawn list and the reset list
// are one object.
using TransformList = std::shared_ptr<std::vector<Ref<Transform>>>;

class GameController : public Behaviour {
 public:
  static Ref<GameController> instance;

  Ref<Timer> timer;
  Ref<TPMovementRB> player;
  bool playerIsChaser = false;
  TransformList SpawnPoints = std::make_shared<std::vector<Ref<Transform>>>();
  TransformList ResetPosition = SpawnPoints;
  Ref<Transform> jailPoint;
  std::vector<Ref<PickObj>> pickableObjects;
  std::vector<Ref<AI_Manager>> hunters;
  std::vector<Ref<AI_Manager>> runners;
  int runnerScore = 0;
  int chaserScore = 0;
  Prefab RunnerPlayer;
  Prefab HunterPlayer;
  Ref<Transform> ExtraObjects;
  Ref<GameObject> hudCanvas;
  Ref<HudNavigationSystem> hudSystem;
  Prefab HunterAI;
  Prefab RunnerAI;
  bool isFps = false;
  Ref<GameObject> mainCam;
  Ref<FreeLookCamera> thirdPersonCam;
  Ref<VirtualCamera> vCam;
  Ref<FpsCam> fpsCam;
  Ref<VirtualCamera> tutorialCam;
  bool isTutorial = false;

  // Called by the arena's cut-scene end: starts the start routine Init.
  void InitGame();
  // The start routine: spawn (at once), fade-in and clock after 1.5 s of real time, AI or the
  // tutorial tour 2 s of game time later.
  Routine Init();
  void DisableFade();
  void TimerEnd();
  void EnableAllAI();
  void DisableAllAI();
  void AddtoRunnerScore();
  void AddtoHunterScore();

  // The player's first delivery (role 0) or catch (role 1) during the tutorial: the tutorial is
  // done ("Tutorial_<role>" = 1) and the AI wakes up. Does nothing outside the tutorial.
  void CompleteTutorial(int role);

  // For the match trace: a spawn point's index in the arena's list (as the arena listed it before
  // the spawn used any), a banana's index in pickableObjects; -1 when not found.
  int ArenaSpawnIndex(const Transform& point) const;
  int BananaIndex(const PickObj& banana) const;
  // Traces a caught runner's return at a reset point ("release": who, point).
  static void TraceRelease(const GameObject& who, const Transform& point);

 protected:
  void Awake() override;

 private:
  void SpawnAI(const Prefab& prefab, const char* role, std::vector<Ref<AI_Manager>>& team);
  void SetAllAI(bool active);
  void ScoreChanged();
  void TourTo(Transform& target);

  int playerType_ = 0;  // Init's role, read at its first step
  std::vector<Ref<Transform>> arenaSpawnOrder_;
};
