#pragma once
// A push button: a click (press and release over it) calls its onClick listeners while it is
// interactable. Call onClick.Invoke() to press it from code.
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

class Button : public Selectable {
 public:
  UIEvent<> onClick;

  void OnPointerClick(const PointerEventData& /*e*/) override {
    if (IsInteractable()) onClick.Invoke();
  }
};
