/*
 * Carries the control and display settings between the stored preferences and the running game.
 * Load reads them and replaces unusable values, Bind changes a key in memory, Save writes
 * everything back and Apply passes the settings to Input and Screen. Bind does neither of the last
 * two, so its caller has to. Slot is the one mapping from an action to its key field, and reading,
 * binding and the duplicate check all rely on it. Load and Bind both keep the keys distinct.
 */
#include "menus/ControlSettings.h"

#include <algorithm>
#include <cmath>

#include "game/PrefKeys.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {
// The action's key in `keys`, const or not.
template <class Keys>
auto& Slot(Keys& keys, KeyAction action) {
  switch (action) {
    case KeyAction::Forward:
      return keys.forward;
    case KeyAction::Back:
      return keys.back;
    case KeyAction::Left:
      return keys.left;
    case KeyAction::Right:
      return keys.right;
    case KeyAction::Jump:
      return keys.jump;
    case KeyAction::Run:
      return keys.run;
  }
  // Reached only by a value outside the cases above; a reference still has to be returned.
  return keys.forward;
}

// ActionKeys is indexed by the action's number, so its order has to match KeyAction's.
std::string_view PrefKeyOf(int action) { return PrefKeys::ActionKeys[static_cast<size_t>(action)]; }

bool InRange(int code, KeyCode first, KeyCode last) {
  return code >= static_cast<int>(first) && code <= static_cast<int>(last);
}

// No two actions on one key; else every key goes back to its default, the one set known sound.
KeyBindings Distinct(const KeyBindings& keys) {
  ControlSettings probe;
  probe.keys = keys;
  // Each pair is compared once. If Jump and Run are both stored on Space, Forward loses its custom
  // key too.
  for (int a = 0; a < kKeyActionCount; ++a)
    for (int b = a + 1; b < kKeyActionCount; ++b)
      if (probe.Key(static_cast<KeyAction>(a)) == probe.Key(static_cast<KeyAction>(b))) return KeyBindings{};
  return keys;
}
}  // namespace

bool IsBindableKey(KeyCode key) {
  const int c = static_cast<int>(key);
  // The ranges depend on KeyCode's numeric order: the arrows run from UpArrow to LeftArrow, the
  // shift and control keys from RightShift to LeftControl. A key added here needs a name in
  // KeyName, or it shows as "?".
  return InRange(c, KeyCode::A, KeyCode::Z) || InRange(c, KeyCode::Alpha0, KeyCode::Alpha9) ||
         InRange(c, KeyCode::UpArrow, KeyCode::LeftArrow) || InRange(c, KeyCode::RightShift, KeyCode::LeftControl) ||
         key == KeyCode::Space || key == KeyCode::Return || key == KeyCode::Tab || key == KeyCode::Backspace;
}

std::string KeyName(KeyCode key) {
  const int c = static_cast<int>(key);
  if (InRange(c, KeyCode::A, KeyCode::Z))
    return std::string(1, static_cast<char>('A' + (c - static_cast<int>(KeyCode::A))));
  // Relies on a digit's key code being its character code: Alpha7 has to be 55 to give "7".
  if (InRange(c, KeyCode::Alpha0, KeyCode::Alpha9)) return std::string(1, static_cast<char>(c));
  switch (key) {
    case KeyCode::Space:
      return "Space";
    case KeyCode::Return:
      return "Return";
    case KeyCode::Tab:
      return "Tab";
    case KeyCode::Backspace:
      return "Backspace";
    case KeyCode::UpArrow:
      return "Up";
    case KeyCode::DownArrow:
      return "Down";
    case KeyCode::LeftArrow:
      return "Left";
    case KeyCode::RightArrow:
      return "Right";
    case KeyCode::LeftShift:
      return "Left Shift";
    case KeyCode::RightShift:
      return "Right Shift";
    case KeyCode::LeftControl:
      return "Left Ctrl";
    case KeyCode::RightControl:
      return "Right Ctrl";
    default:
      return "?";
  }
}

ControlSettings ControlSettings::Load() {
  ControlSettings s;
  const float sensitivity = PlayerPrefs::GetFloat(PrefKeys::MouseSensitivity, 1.f);
  // Zero, negative, infinite and NaN values become 1; other values are clamped. The finite test
  // matters because clamp would let NaN through.
  s.mouseSensitivity =
      std::isfinite(sensitivity) && sensitivity > 0 ? std::clamp(sensitivity, kMinSensitivity, kMaxSensitivity) : 1.f;
  s.invertLook = PlayerPrefs::GetInt(PrefKeys::InvertLook) == 1;
  s.fullscreen = PlayerPrefs::GetInt(PrefKeys::Fullscreen) == 1;
  // On unless 0 is stored, while the other switches are on only when exactly 1 is stored.
  s.vsync = PlayerPrefs::GetInt(PrefKeys::VSync, 1) != 0;
  s.touchControls = PlayerPrefs::GetInt(PrefKeys::TouchControls) == 1;
  for (int a = 0; a < kKeyActionCount; ++a) {
    KeyCode& slot = Slot(s.keys, static_cast<KeyAction>(a));
    const auto stored = static_cast<KeyCode>(PlayerPrefs::GetInt(PrefKeyOf(a), static_cast<int>(slot)));
    // The slot already holds the default key, which stays when the stored code is not bindable.
    if (IsBindableKey(stored)) slot = stored;
  }
  // Runs after the whole loop, because a default kept for one action may equal the key stored for
  // another.
  s.keys = Distinct(s.keys);
  return s;
}

void ControlSettings::Save() const {
  PlayerPrefs::SetFloat(PrefKeys::MouseSensitivity, mouseSensitivity);
  PlayerPrefs::SetInt(PrefKeys::InvertLook, invertLook ? 1 : 0);
  PlayerPrefs::SetInt(PrefKeys::Fullscreen, fullscreen ? 1 : 0);
  PlayerPrefs::SetInt(PrefKeys::VSync, vsync ? 1 : 0);
  PlayerPrefs::SetInt(PrefKeys::TouchControls, touchControls ? 1 : 0);
  for (int a = 0; a < kKeyActionCount; ++a)
    PlayerPrefs::SetInt(PrefKeyOf(a), static_cast<int>(Key(static_cast<KeyAction>(a))));
}

void ControlSettings::Apply() const {
  Input::SetLook({mouseSensitivity, invertLook});
  Input::SetBindings(keys);
  // Passes the current size back, so only the fullscreen mode is meant to change.
  Screen::SetResolution(Screen::width(), Screen::height(), fullscreen);
  Screen::SetVSync(vsync);
}

KeyCode ControlSettings::Key(KeyAction action) const { return Slot(keys, action); }

std::optional<KeyAction> ControlSettings::ActionOn(KeyCode key) const {
  for (int a = 0; a < kKeyActionCount; ++a)
    if (Key(static_cast<KeyAction>(a)) == key) return static_cast<KeyAction>(a);
  return std::nullopt;
}

const char* ActionName(KeyAction action) {
  // Indexed by the action's number, so the names have to stay in KeyAction's order.
  static const char* const kNames[kKeyActionCount] = {"Forward", "Back", "Left", "Right", "Jump", "Run"};
  return kNames[static_cast<size_t>(action)];
}

bool ControlSettings::Bind(KeyAction action, KeyCode key) {
  if (!IsBindableKey(key)) return false;
  KeyCode& slot = Slot(keys, action);
  // Swaps instead of refusing. With Forward on W and Jump on Space, binding Jump to W puts Forward
  // on Space. The slot is written only after the loop, since the other action needs its old key.
  // Binding an action to the key it already has changes nothing.
  for (int a = 0; a < kKeyActionCount; ++a)
    if (KeyCode& other = Slot(keys, static_cast<KeyAction>(a)); other == key) other = slot;
  slot = key;
  return true;
}
