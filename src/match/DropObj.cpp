#include "match/DropObj.h"

#include "game/MatchTrace.h"
#include "match/GameController.h"
#include "match/PickObj.h"
#include "platform/physics/Collider.h"

void DropObj::OnTriggerEnter(Collider& other) {
  PickObj* banana = relatedObj.get();
  if (!banana || !banana->parentObj || banana->parentObj.get() != &other.transform()) return;
  banana->Drop();
  GameController* gc = GameController::instance.get();
  MatchTrace::Emit("deliver", {{"who", MatchTrace::WhoOf(other.gameObject())},
                               {"banana", std::int64_t{gc ? gc->BananaIndex(*banana) : -1}}});
  if (gc) {
    gc->CompleteTutorial(Role::Runner);
    gc->AddtoRunnerScore();
  }
  gameObject().SetActive(false);
}
