#pragma once
// What every monkey body has whatever draws it, for the two builders (MonkeyBody.cpp with
// primitive shapes, MonkeyModelBody.cpp with the model): empty child objects, the arms' hand
// casts, targets and rigs, and the finishing parts (outline, voices, cleanup).
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "scenes/templates/MonkeyBody.h"

class LimbReach;

// An empty child of `parent` on its layer.
Transform& MonkeyPart(Transform& parent, const std::string& name, const Vector3& localPosition);

struct MonkeyArm {
  Transform* shoulder;
  Transform* hand;
  Transform* cast;
  Transform* target;
  LimbReach* rig;
};

// side: -1 left, +1 right. The ray origin sits on `body` at chest height `chest`; the rig bends
// the shoulder -> elbow -> hand chain.
MonkeyArm WireArm(Transform& body, Transform& root, float side, const std::string& prefix, float chest,
                  Transform& shoulder, Transform& elbow, Transform& hand);

// Fills the arms into `parts` and adds the outline, the voices (at `head`) and the cleanup.
void FinishMonkeyBody(GameObject& root, MonkeyBody& parts, const MonkeyArm& left, const MonkeyArm& right,
                      Transform& head);
