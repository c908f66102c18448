#pragma once
// The base of widgets the player operates (Button, Slider, Toggle). A widget that is not
// interactable still takes the press under it, so nothing behind it reacts, but does nothing
// with it; the window draws it dimmed.
#include "platform/core/Component.h"
#include "platform/ui/PointerHandler.h"

class Selectable : public Component, public PointerHandler {
 public:
  bool interactable = true;

  bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
  bool handlesPress() const override { return true; }
};
