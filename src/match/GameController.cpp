/*
 * Runs a match from loading the arena to paying out the result. Awake loads the arena; once its
 * spawn points are in place, InitGame starts Init, whose nested routines spawn the characters,
 * fade in, start the clock and then wake the AI or play a tutorial tour. The phases test the UI
 * again after their waits. TimerEnd and AllBananasDelivered are the two ways to a result, and both
 * leave coins, result screen and trace to EndMatch.
 */
#include "match/GameController.h"

#include <string>

#include "ai/AI_Manager.h"
#include "game/MatchTrace.h"
#include "game/PrefKeys.h"
#include "game/Role.h"
#include "game/SceneObjects.h"
#include "game/Wallet.h"
#include "match/PickObj.h"
#include "match/Timer.h"
#include "match/UI_Manager.h"
#include "platform/camera/FreeLookCamera.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Debug.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/outline/Outline.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/radar/HudNavigationSystem.h"
#include "platform/tween/GraphicTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/vibration/Vibration.h"
#include "player/FpsCam.h"
#include "player/TPMovementRB.h"

Ref<GameController> GameController::instance;

namespace {
constexpr int kAIPerTeam = 3;
constexpr float kFadeSeconds = 0.75f;

void SetText(const Ref<Text>& text, std::string value) {
  if (text) text->text = std::move(value);
}

std::string ArenaScene(int env) { return "Environment_" + std::to_string(env); }
}  // namespace

void GameController::Awake() {
  MatchRules::Awake();
  // A controller that wakes while another is registered does not replace it.
  if (!instance) instance = this;
  int env = PlayerPrefs::GetInt(PrefKeys::Env);
  if (!SceneManager::IsInBuild(ArenaScene(env))) {
    // A damaged or hand-edited store: a match without an arena would sit on a black screen.
    Debug::LogWarning("GameController: \"Env\" holds " + std::to_string(env) +
                      ", which is no arena of this game; playing arena 0");
    env = 0;
    PlayerPrefs::SetInt(PrefKeys::Env, env);
  }
  // Additive loading keeps this scene, and with it the controller, alive under the arena.
  SceneManager::LoadSceneAsync(ArenaScene(env), LoadSceneMode::Additive);
  if (vCam) vCam->lens.nearClipPlane = 0.1f;
  Vibration::Init();
}

void GameController::InitGame() { StartCoroutine(Init()); }

Routine GameController::Init() {
  // Held across the waits: a Ref reads empty if the UI went meanwhile.
  Ref<UI_Manager> ui = UI_Manager::instance;
  // A failed spawn ends the routine here, so neither the fade-in nor the clock starts.
  if (!SpawnMatch(ui.get())) co_return;
  co_await FadeIn(ui);
  co_await Opening(ui);
}

bool GameController::SpawnMatch(UI_Manager* ui) {
  runnerScore = 0;
  chaserScore = 0;
  // Must come before the first erase, because erasing shifts the positions of the points left in
  // SpawnPoints.
  RememberArenaSpawnOrder();
  if (SpawnPoints->size() < 1 + 2 * kAIPerTeam) {
    Debug::LogError("GameController: the arena has " + std::to_string(SpawnPoints->size()) +
                    " spawn points; a match needs at least 7");
    return false;
  }
  // Used directly as an index, so the upper bound must be exclusive: with 8 points the draw has to
  // be 0 to 7.
  int playerIndex = Random::Range(0, static_cast<int>(SpawnPoints->size()));
  playerType_ = StoredRole();
  // An absent key reads as 0, so a role whose tutorial was never finished gets it again.
  if (PlayerPrefs::GetInt(TutorialKey(playerType_)) == 0) {
    isTutorial = true;
    if (ui) {
      ui->DisableControls();
      SetShown(ui->TutorialPanel, true);
      SetShown(ui->TutorialStart, true);
    }
  }
  const bool hunter = playerType_ == Role::Hunter;
  if (ui) {
    SetText(ui->HintText,
            hunter ? "Catch the Black Gorillas and Score More Points." : "Take All the Bananas to to their Points.");
  }
  playerIsChaser = hunter;
  // Refers to the transform itself, not to its slot in the list, so the erase below does not
  // change which point it names.
  Transform& playerPoint = *(*SpawnPoints)[static_cast<size_t>(playerIndex)];
  GameObject* playerObject =
      Instantiate(hunter ? HunterPlayer : RunnerPlayer, playerPoint.position(), playerPoint.rotation());
  if (playerObject) {
    playerObject->name = "player";
    player = playerObject->GetComponent<TPMovementRB>();
    MatchTrace::Emit("spawn", {{"who", playerObject->name},
                               {"role", std::string(RoleName(playerType_))},
                               {"point", std::int64_t{ArenaSpawnIndex(playerPoint)}}});
  }
  if (ui && !isTutorial) SetShown(ui->hintPanel, true);
  // Taking the point out keeps the AI off it. From 8 points, 7 remain for the runners, 4 for the
  // hunters and 1 after the spawn.
  SpawnPoints->erase(SpawnPoints->begin() + playerIndex);
  SpawnAI(RunnerAI, "runner", runners);
  SpawnAI(HunterAI, "hunter", hunters);

  SetShown(hudCanvas, true);
  if (hudSystem && playerObject) {
    hudSystem->playerController = playerObject->transform();
    hudSystem->gameObject().SetActive(true);
  }
  WirePlayerView();
  return true;
}

void GameController::WirePlayerView() {
  if (player) {
    if (isFps) {
      if (fpsCam) {
        fpsCam->player = player->transform();
        fpsCam->CamTarget = player->fpsCamTarget;
      }
    } else if (thirdPersonCam) {
      thirdPersonCam->Follow = player->transform();
      thirdPersonCam->LookAt = player->tpsCamTarget;
    }
    // The outlines would give a hunter nothing to act on, so they are switched on only for a
    // player who is not a chaser.
    if (!player->isChaser)
      for (auto& banana : pickableObjects)
        if (banana && banana->outLine) banana->outLine->SetEnabled(true);
  }
  // Done even without a player, so one view is shown and the other hidden in either case.
  SetShown(thirdPersonCam, !isFps);
  SetShown(fpsCam, isFps);
}

Routine GameController::FadeIn(Ref<UI_Manager> ui) {
  co_await WaitForSecondsRealtime(1.5f);
  // The fade is not awaited: the clock starts on the next line while the image is still fading for
  // 0.75 s.
  if (ui && ui->FadeImg) DOFade(*ui->FadeImg, 0, kFadeSeconds).OnComplete([this] { DisableFade(); });
  if (timer) timer->Init();
}

Routine GameController::Opening(Ref<UI_Manager> ui) {
  co_await WaitForSeconds(2);
  if (ui) SetShown(ui->hintPanel, false);
  // In a tutorial the AI stays asleep past this point, until CompleteTutorial wakes it.
  if (!isTutorial) {
    EnableAllAI();
    co_return;
  }
  if (!ui) co_return;
  if (playerType_ == Role::Runner)
    co_await RunnerTour(ui);
  else
    co_await HunterTour(ui);
  // A tour also returns early when the UI goes, so the Ref is tested before it is used again.
  if (!ui) co_return;
  SetShown(tutorialCam, false);
  ui->EnableControls();
}

// Lasts 4 + 3 = 7 seconds of game time. A missing target only skips the camera move; the hint
// still shows for its full time.
Routine GameController::RunnerTour(Ref<UI_Manager> ui) {
  // The first banana, then the hunters to fear.
  if (!pickableObjects.empty() && pickableObjects[0]) TourTo(pickableObjects[0]->transform());
  SetShown(ui->runnerHint1, true);
  co_await WaitForSeconds(4);
  if (!ui) co_return;
  SetShown(ui->runnerHint1, false);
  if (!hunters.empty() && hunters[0]) TourTo(hunters[0]->transform());
  SetShown(ui->runnerHint2, true);
  co_await WaitForSeconds(3);
  if (!ui) co_return;
  SetShown(ui->runnerHint2, false);
}

Routine GameController::HunterTour(Ref<UI_Manager> ui) {
  // The runners to catch.
  if (!runners.empty() && runners[0]) TourTo(runners[0]->transform());
  SetShown(ui->hunterHint1, true);
  co_await WaitForSeconds(4);
  if (!ui) co_return;
  SetShown(ui->hunterHint1, false);
}

void GameController::SpawnAI(const Prefab& prefab, const char* role, std::vector<Ref<AI_Manager>>& team) {
  for (int i = 0; i < kAIPerTeam; ++i) {
    int index = Random::Range(0, static_cast<int>(SpawnPoints->size()));
    Transform& point = *(*SpawnPoints)[static_cast<size_t>(index)];
    if (GameObject* go = Instantiate(prefab, point.position(), point.rotation())) {
      // Joins role and counter, giving "runner0", "runner1" and "runner2". The name is set before
      // the trace reads it.
      go->name = role + std::to_string(i);
      if (AI_Manager* ai = go->GetComponent<AI_Manager>()) {
        team.push_back(ai);
        if (isTutorial) ai->ai_isActive = false;
      }
      MatchTrace::Emit(
          "spawn", {{"who", go->name}, {"role", std::string(role)}, {"point", std::int64_t{ArenaSpawnIndex(point)}}});
    }
    // The point is used up even when nothing was instantiated, so a team takes three points in any
    // case.
    SpawnPoints->erase(SpawnPoints->begin() + index);
  }
}

void GameController::TourTo(Transform& target) {
  if (!tutorialCam) return;
  tutorialCam->Follow = target;
  tutorialCam->LookAt = target;
  tutorialCam->gameObject().SetActive(true);
}

// Runs when the fade tween completes, so it looks the UI up afresh instead of relying on the one
// FadeIn held.
void GameController::DisableFade() {
  if (UI_Manager* ui = UI_Manager::instance.get()) SetShown(ui->FadeImg, false);
}

void GameController::TimerEnd() {
  // Both comparisons are strict. With 3 runner points and 4 chaser points a hunter player wins and
  // a runner player loses; at 3 to 3 the test is false for either side.
  bool won = playerIsChaser ? runnerScore < chaserScore : chaserScore < runnerScore;
  EndMatch(won, won ? "" : playerIsChaser ? "Runners Scored More Points" : "Hunters Scored More Points");
}

void GameController::EndMatch(bool won, std::string loseText) {
  // The result is shown by the match's UI; without it, or once the match is being left, there is
  // none.
  UI_Manager* ui = UI_Manager::instance.get();
  if (!ui || ui->isLeaving()) return;
  // Set before the result screens open, so code they run already sees the final outcome.
  outcome_ = won ? MatchOutcome::win : MatchOutcome::lose;
  if (won) {
    // Paid before the trace below reads the balance, so a win from 500 coins is traced with 800.
    Wallet::Earn(Wallet::kWinReward);
    ui->WinGame();
  } else {
    // Passes a copy, because the trace below still needs the text and moves it away.
    SetText(ui->LoseText, loseText);
    ui->LoseGame();
  }
  MatchTrace::Emit("result", {{"outcome", std::string(won ? "win" : "lose")},
                              {"text", std::move(loseText)},
                              {"coins", std::int64_t{Wallet::Balance()}}});
}

void GameController::EnableAllAI() { SetAllAI(true); }
void GameController::DisableAllAI() { SetAllAI(false); }

void GameController::SetAllAI(bool active) {
  for (auto* team : {&hunters, &runners})
    for (auto& ai : *team)
      if (ai) ai->ai_isActive = active;
}

void GameController::CompleteTutorial(Role role) {
  if (!isTutorial) return;
  // Cleared first, so later deliveries or catches return at the check above and the completion
  // panel is not shown again.
  isTutorial = false;
  if (UI_Manager* ui = UI_Manager::instance.get()) SetShown(ui->TutorialComplete, true);
  PlayerPrefs::SetInt(TutorialKey(role), 1);
  EnableAllAI();
}

void GameController::AllBananasDelivered() {
  // The clock stops before the result is decided, so it does not run on into a finished match.
  if (timer) timer->DisableTimer();
  EndMatch(!playerIsChaser, playerIsChaser ? "Runners Got All the Bananas !" : "");
}

void GameController::ShowScore() {
  if (UI_Manager* ui = UI_Manager::instance.get()) ui->UpdateScore();
}

std::vector<Banana*> GameController::Bananas() const {
  std::vector<Banana*> bananas;
  bananas.reserve(pickableObjects.size());
  // An unset or vanished banana stays in the list as a null pointer, which keeps positions equal
  // to those in pickableObjects; callers must test each entry.
  for (const Ref<PickObj>& banana : pickableObjects) bananas.push_back(banana.get());
  return bananas;
}

void GameController::ShowJailed(bool jailed) {
  UI_Manager* ui = UI_Manager::instance.get();
  if (!ui) return;
  // Only switched on here. The release call hides the panel and leaves the effect alone.
  if (jailed) SetShown(ui->hitEffect, true);
  SetShown(ui->jailedPanel, jailed);
}
