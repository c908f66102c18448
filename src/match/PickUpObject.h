#pragma once
// A runner's hands: on the object whose trigger touches bananas and drop zones. Touching a banana
// while carrying none picks it up (a runner carries at most one); the banana sits at pickPos.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

class FleeState;
class IPickable;
class PickObj;

class PickUpObject : public Behaviour {
 public:
  // The carried banana. Set at the pick-up and read only then; bananas are deactivated, not
  // destroyed, during a match.
  IPickable* pickedObj = nullptr;
  Ref<Transform> pickPos;
  bool objectPicked = false;
  bool isAi = false;
  Ref<FleeState> fleeState;  // AI runners only

  // The carried banana p has been delivered.
  void DroppedObject(PickObj& p);

 protected:
  void OnTriggerEnter(Collider& other) override;
};
