/*
 * Joins a touched banana to its carrier. The trigger callback claims the banana, moves it to the
 * hand and calls its Pick; for an AI runner the returned drop point becomes the flee state's
 * target. On delivery PickObj::Drop clears objectPicked and then calls DroppedObject.
 */
#include "match/PickUpObject.h"

#include "ai/FleeState.h"
#include "game/IPickable.h"
#include "game/SceneObjects.h"
#include "match/PickObj.h"
#include "match/UI_Manager.h"
#include "platform/physics/Collider.h"
#include "platform/vibration/Vibration.h"

void PickUpObject::OnTriggerEnter(Collider& other) {
  if (objectPicked) return;
  GameObject& banana = other.gameObject();
  IPickable* pickable = banana.GetComponent<IPickable>();
  // Leaves alone a banana that another runner already holds.
  if (!pickable || pickable->IsPicked()) return;
  pickedObj = pickable;
  objectPicked = true;
  if (pickPos) {
    banana.transform().SetParent(pickPos.get());
    banana.transform().SetPosition(pickPos->position());
  }
  banana.transform().SetRotation(Quat::identity);
  if (!isAi) {
    pickedObj->Pick(*this, true);
    Vibration::VibratePop();
    return;
  }
  if (fleeState) fleeState->objectPicked = true;
  Vector3 dropPoint = pickedObj->Pick(*this, false);
  if (fleeState) {
    fleeState->TargetPos = dropPoint;
    fleeState->targetObj = banana.GetComponent<PickObj>();
  }
}

void PickUpObject::DroppedObject(PickObj& p) {
  if (isAi) {
    if (fleeState) {
      fleeState->objectPicked = false;
      fleeState->RemovePickable(p);
    }
    return;
  }
  // The player gets the same effect and pulse on delivery as on pick-up.
  if (UI_Manager* ui = UI_Manager::instance.get()) SetShown(ui->bananaEffect, true);
  Vibration::VibratePop();
}
