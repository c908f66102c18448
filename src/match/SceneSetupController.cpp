/*
 * Turns an arena's first frame into a running match in two halves. Start reaches Begin directly or
 * through BeginAfterAd; Begin stores the arena's data in the controller and takes away the main
 * camera and the controls for the cut-scene. EndCutscene gives both back and only then calls
 * InitGame, by which time Begin has set the data.
 */
#include "match/SceneSetupController.h"

#include "game/SceneObjects.h"
#include "match/Timer.h"
#include "match/UI_Manager.h"
#include "platform/ads/AdNetwork.h"
#include "platform/tween/GraphicTweens.h"
#include "platform/ui/Image.h"

namespace {
constexpr float kFadeSeconds = 0.75f;

// Fades the match's full-screen image on real time (the cut-scene plays whatever the time scale).
void FadeScreen(float alpha) {
  UI_Manager* ui = UI_Manager::instance.get();
  if (!ui || !ui->FadeImg) return;
  ui->FadeImg->gameObject().SetActive(true);
  DOFade(*ui->FadeImg, alpha, kFadeSeconds).SetUpdate(true);
}
}  // namespace

void SceneSetupController::Start() {
  if (AdNetwork::FullScreenShowing())
    StartCoroutine(BeginAfterAd());
  else
    Begin();
}

Routine SceneSetupController::BeginAfterAd() {
  co_await WaitUntil([] { return !AdNetwork::FullScreenShowing(); });
  Begin();
}

void SceneSetupController::Begin() {
  GameController* gc = GameController::instance.get();
  if (!gc) return;
  SetShown(gc->mainCam, false);
  if (UI_Manager* ui = UI_Manager::instance.get()) ui->DisableControls();
  gc->SpawnPoints = SpawnPos;
  gc->jailPoint = JailPos;
  // SpawnPoints and ResetPosition share the one list, so a change made through either shows in the
  // other.
  gc->ResetPosition = SpawnPos;
  gc->pickableObjects = pickableObjects;
  if (gc->timer) gc->timer->timeRemaining = Timer_;
  FadeScreen(0);
  SetShown(StartCutscene, true);
}

void SceneSetupController::EndCutscene() {
  SetShown(StartCutscene, false);
  FadeScreen(1);
  GameController* gc = GameController::instance.get();
  if (!gc) return;
  SetShown(gc->mainCam, true);
  if (UI_Manager* ui = UI_Manager::instance.get()) ui->EnableControls();
  gc->InitGame();
}
