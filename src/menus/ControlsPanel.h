#pragma once
// The settings panel's controls page: shows the stored ControlSettings on its widgets when it
// opens, and stores and applies every change at once. A key button waits for the next key
// ("Press a key"); the way back (Esc) gives up the wait and keeps the old key.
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

  void SetSensitivity(float value);
  // One of the on/off settings (invertLook, fullscreen, vsync, touchControls).
  void SetSwitch(bool ControlSettings::*setting, bool on);
  // Waits for the next key for `action`.
  void Rebind(KeyAction action);
  // Gives up a wait for a key, keeping the old one; false when none was waiting.
  bool CancelRebind();
  const ControlSettings& settings() const { return settings_; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void Changed();
  void ShowKeys();
  ControlSettings settings_;
  int waiting_ = -1;  // the action waiting for a key, -1 when none
};
