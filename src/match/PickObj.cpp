/*
 * Takes a banana through pick-up and delivery. Pick records the carrier and returns where to
 * deliver; DropObj later calls Drop, which hides the banana and reports back to the carrier's
 * PickUpObject.
 */
#include "match/PickObj.h"

#include "game/MatchTrace.h"
#include "game/SceneObjects.h"
#include "match/GameController.h"
#include "match/PickUpObject.h"
#include "match/UI_Manager.h"
#include "platform/outline/Outline.h"
#include "platform/physics/Collider.h"
#include "platform/tween/IdleAnimation.h"

void PickObj::Start() { col = GetComponent<Collider>(); }

Vector3 PickObj::Pick(PickUpObject& hit, bool isPlayer) {
  isPicked = true;
  // A carried banana must not set off further trigger contacts.
  if (col) col->SetEnabled(false);
  if (anim) anim->Pause();
  SetShown(TargetPos, true);
  parentObj = hit.transform();
  PickCharacter = hit;
  GameController* gc = GameController::instance.get();
  if (isPlayer) {
    if (UI_Manager* ui = UI_Manager::instance.get()) {
      SetShown(ui->bananaEffect, true);
      if (gc && gc->isTutorial) SetShown(ui->runnerHint3, true);
    }
    SetShown(TargetHud, true);
  }
  if (outLine) outLine->SetEnabled(false);
  MatchTrace::Emit("pick", {{"who", MatchTrace::WhoOf(hit.gameObject())},
                            {"banana", std::int64_t{gc ? gc->BananaIndex(*this) : -1}}});
  // Without a drop point the banana's own position is returned.
  return TargetPos ? TargetPos->position() : transform().position();
}

// isPicked is left set, so a delivered banana does not count as free again.
void PickObj::Drop() {
  SetShown(TargetHud, false);
  transform().SetParent(nullptr);
  gameObject().SetActive(false);
  SetShown(TargetPos, false);
  if (PickUpObject* carrier = PickCharacter.get()) {
    // PickUpObject refuses bananas while this flag is set, so clearing it lets the carrier pick up
    // the next one.
    carrier->objectPicked = false;
    carrier->DroppedObject(*this);
  }
}
