#pragma once
// A banana: lying (collider on, idle animation, outline on for a Runner player, drop point
// hidden) -> carried (collider off, parented to its carrier, drop point shown) -> delivered (the
// banana and its drop point deactivated). A carried banana never lies again, not even after its
// carrier is caught.
#include "game/Banana.h"

class Collider;
class IdleAnimation;
class Outline;
class PickUpObject;

class PickObj : public Banana {
 public:
  Ref<IdleAnimation> anim;
  Ref<Collider> col;          // own collider, taken on the first frame
  Ref<GameObject> TargetHud;  // the drop point's HUD marker, shown only to a player carrier
  Ref<Transform> parentObj;   // the carrier's PickUpObject transform
  Ref<PickUpObject> PickCharacter;
  Ref<Outline> outLine;

  // Returns the drop point's world position.
  Vector3 Pick(PickUpObject& hit, bool isPlayer) override;
  void Drop() override;

 protected:
  void Start() override;
};
