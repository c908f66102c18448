/*
 * Delivers a banana when its carrier enters the zone; with no match running, the banana is simply
 * dropped. Either way the zone switches off.
 */
#include "match/DropObj.h"

#include "match/GameController.h"
#include "match/PickObj.h"
#include "platform/physics/Collider.h"

void DropObj::OnTriggerEnter(Collider& other) {
  PickObj* banana = relatedObj.get();
  if (!banana || !banana->parentObj || banana->parentObj.get() != &other.transform()) return;
  if (GameController* gc = GameController::instance.get())
    gc->Deliver(other.gameObject(), *banana);
  else
    banana->Drop();
  gameObject().SetActive(false);
}
