#pragma once
// Scrolls a material's main texture along its second axis: a moving rope. Game time.
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/render/Material.h"

class MoveRope : public Behaviour {
 public:
  MaterialPtr mat;
  float speed = 0;  // texture units per second
  Vector2 v{0, 0};  // current offset

 protected:
  void Update() override;
};
