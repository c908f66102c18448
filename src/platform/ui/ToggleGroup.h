#pragma once
// Makes its toggles exclusive: at most one is on. With allowSwitchOff false (the default) the
// group also keeps one on: clicking the toggle that is on leaves it on (and, as in the engine,
// calls its listeners with true again), and when the group starts with none on it switches its
// first member on, calling that toggle's listeners. Scene builders therefore set the initial
// member with Toggle::SetIsOnWithoutNotify, as scene data would.
#include <vector>

#include "platform/core/Behaviour.h"

class Toggle;

class ToggleGroup : public Behaviour {
 public:
  bool allowSwitchOff = false;

  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;  // the members that are on, in joining order
  const std::vector<Toggle*>& toggles() const { return toggles_; }
  // Switches every member off, calling their listeners (allowed even without allowSwitchOff).
  void SetAllTogglesOff(bool sendCallback = true);
  // One member on when switching off is not allowed; never more than one.
  void EnsureValidState();

 protected:
  void OnEnable() override { EnsureValidState(); }
  void Start() override { EnsureValidState(); }

 private:
  friend class Toggle;
  void Register(Toggle& t);
  void Unregister(Toggle& t);
  void NotifyToggleOn(Toggle& on, bool sendCallback);
  std::vector<Toggle*> toggles_;  // members unregister when disabled or destroyed
  bool switchingOff_ = false;
};
