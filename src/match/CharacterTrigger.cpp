/*
 * Turns contacts of a hunter's trigger into catch attempts, with feedback for the player's hunter
 * only.
 */
#include "match/CharacterTrigger.h"

#include "ai/AI_Manager.h"
#include "game/SceneObjects.h"
#include "match/GameController.h"
#include "match/UI_Manager.h"
#include "platform/physics/Collider.h"
#include "platform/vibration/Vibration.h"
#include "player/TPMovementRB.h"

void CharacterTrigger::Start() {
  // Without an owner the flag stays false and contacts are ignored.
  if (isAI)
    isChaser = manager && manager->isChaser;
  else
    isChaser = controller && controller->isChaser;
}

void CharacterTrigger::OnTriggerEnter(Collider& other) {
  if (!isChaser) return;
  GameController* gc = GameController::instance.get();
  // A refused catch ends here, before any effect or tutorial progress.
  if (!gc || !gc->Catch(gameObject(), other.gameObject())) return;
  if (isAI) return;
  if (UI_Manager* ui = UI_Manager::instance.get()) SetShown(ui->hitEffect, true);
  Vibration::VibratePop();
  gc->CompleteTutorial(Role::Hunter);
}
