/*
 * Reparents its object once, choosing the parent when Start runs.
 */
#include "match/UnParentOnStart.h"

#include "match/GameController.h"

void UnParentOnStart::Start() {
  GameController* gc = GameController::instance.get();
  transform().SetParent(gc ? gc->ExtraObjects.get() : nullptr);
}
