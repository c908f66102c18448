#pragma once
// An on/off switch. A click flips it while it is interactable; every change of isOn calls
// onValueChanged with the new state. In a ToggleGroup, switching one member on switches the
// others off first (each calling its own listeners); see ToggleGroup for switching off.
// A toggle belongs to its group only while it is active and enabled, as in the engine.
#include "platform/core/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

class ToggleGroup;

class Toggle : public Selectable {
 public:
  UIEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }
  // Scene builders use this to give the initial state, as scene data does, without listeners.
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }

  ToggleGroup* group() const { return group_.get(); }
  // Joins the group (leaving any previous one); a toggle that is on switches the others off.
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(const PointerEventData& /*e*/) override {
    if (IsInteractable()) SetIsOn(!isOn_);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  Ref<ToggleGroup> group_;
  bool isOn_ = false;
};
