#pragma once
// The settings a desktop player expects beside the volumes and the quality: look sensitivity and
// direction, fullscreen or windowed, vsync, the on-screen controls, and the keys of the six
// actions (Esc stays the pause key). Stored under their own keys (PrefKeys.h); a hand-edited
// value that makes no sense (a sensitivity of -5 or NaN, Esc or an unknown code as a key, one key
// for two actions) reads as the default.
#include <array>
#include <optional>
#include <string>

#include "platform/input/KeyBindings.h"

// In the order of PrefKeys::ActionKeys.
enum class KeyAction { Forward, Back, Left, Right, Jump, Run };
inline constexpr int kKeyActionCount = 6;

struct ControlSettings {
  static constexpr float kMinSensitivity = 0.2f, kMaxSensitivity = 3.f;

  float mouseSensitivity = 1;
  bool invertLook = false;
  bool fullscreen = false;
  bool vsync = true;
  bool touchControls = false;
  KeyBindings keys;

  static ControlSettings Load();
  void Save() const;
  // Hands the look and the keys to Input and the window's state to Screen.
  void Apply() const;

  KeyCode Key(KeyAction action) const;
  // The action bound to `key`, if any.
  std::optional<KeyAction> ActionOn(KeyCode key) const;
  // Binds `key` to `action`; the action that had it takes the action's old key. False (nothing
  // changes) for a key that cannot be bound.
  bool Bind(KeyAction action, KeyCode key);
};

// A key a player may bind: a letter, digit, arrow, Space, Return, Tab, Backspace, Shift or Ctrl.
bool IsBindableKey(KeyCode key);
// What a key is called on its settings button ("W", "Space", "Left Shift").
std::string KeyName(KeyCode key);
// What an action is called on the controls page ("Forward", "Jump").
const char* ActionName(KeyAction action);
