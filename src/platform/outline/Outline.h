#pragma once
// An outline highlight drawn around the object's renderers (and its children's) while the
// component is enabled and its object active: switch it with SetEnabled. The frontend finds
// the live outlines and draws them; nothing here draws.
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

class Outline : public Behaviour {
 public:
  Color outlineColor = Color::white();
  float outlineWidth = 2;  // pixels, 0..10
};
