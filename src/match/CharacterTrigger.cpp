#include "match/CharacterTrigger.h"

#include "ai/AI_Manager.h"
#include "match/GameController.h"
#include "game/ICatchAble.h"
#include "game/MatchTrace.h"
#include "game/SceneObjects.h"
#include "match/UI_Manager.h"
#include "platform/physics/Collider.h"
#include "platform/vibration/Vibration.h"
#include "player/TPMovementRB.h"

void CharacterTrigger::Start() {
  if (isAI)
    isChaser = manager && manager->isChaser;
  else
    isChaser = controller && controller->isChaser;
}

void CharacterTrigger::OnTriggerEnter(Collider& other) {
  if (!isChaser) return;
  ICatchAble* touched = other.gameObject().GetComponent<ICatchAble>();
  if (!touched) return;
  catchable = touched;
  GameController* gc = GameController::instance.get();
  // A catch that counts scores a hunter point; a hunter or a runner already in jail scores none.
  int before = gc ? gc->chaserScore : 0;
  catchable->Caught();
  if (gc && gc->chaserScore > before)
    MatchTrace::Emit("caught", {{"who", MatchTrace::WhoOf(other.gameObject())},
                                {"by", MatchTrace::WhoOf(gameObject())}});
  if (isAI) return;
  if (UI_Manager* ui = UI_Manager::instance.get()) SetShown(ui->hitEffect, true);
  Vibration::VibratePop();
  if (gc) gc->CompleteTutorial(1);
}
