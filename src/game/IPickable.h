#pragma once
// Something a runner can carry: the bananas. A runner's pick-up trigger finds it with
// GetComponent<IPickable>() on the object it touched.
#include "platform/core/Math.h"

class PickUpObject;

class IPickable {
 public:
  // The object is now carried by `hit`; returns the world position of its drop point.
  virtual Vector3 Pick(PickUpObject& hit, bool isPlayer) = 0;
  // The carried object has been delivered.
  virtual void Drop() = 0;
  // Picked up once already: two runners touching it in one physics step both get the contact
  // before the first pick switches its collider off, so the second must ask.
  virtual bool IsPicked() const = 0;

 protected:
  ~IPickable() = default;
};
