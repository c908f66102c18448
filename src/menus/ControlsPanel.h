#pragma once
// The settings panel's controls page: shows the stored ControlSettings on its widgets when it
// opens, and stores and applies every change at once. A key button waits for the next key
// ("Press a key"); any bindable key counts, whatever it is bound to now; the way back (Esc) gives
// up the wait and keeps the old key. A key that another action had swaps with it, and `notice`
// says which action lost it and what it has now. ResetKeys puts every key back to its default.
#include <array>

#include "menus/ControlSettings.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class Slider;
class Text;
class Toggle;

class ControlsPanel : public Behaviour {
 public:
  Ref<Slider> sensitivity;
  Ref<Toggle> invertLook, fullscreen, vsync, touchControls;
  std::array<Ref<Text>, kKeyActionCount> keyCaptions;  // the text of each key button
  Ref<Text> notice;                                    // what the last key change did; empty at first

  void SetSensitivity(float value);
  // One of the on/off settings (invertLook, fullscreen, vsync, touchControls).
  void SetSwitch(bool ControlSettings::*setting, bool on);
  // Waits for the next key for `action`.
  void Rebind(KeyAction action);
  // Gives up a wait for a key, keeping the old one; false when none was waiting.
  bool CancelRebind();
  // Every action's key back to its default (the look and window settings stay).
  void ResetKeys();
  const ControlSettings& settings() const { return settings_; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void Bind(KeyAction action, KeyCode key);
  void Changed();
  void ShowKeys();
  void Tell(const std::string& text);
  ControlSettings settings_;
  int waiting_ = -1;  // the action waiting for a key, -1 when none
};
