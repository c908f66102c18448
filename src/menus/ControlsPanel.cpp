/*
 * Keeps a working copy of the control settings between the widgets, storage and the running game.
 * Opening the page reloads that copy and ends a leftover wait. Each setter then edits the copy and
 * goes through Changed, which saves, applies and redraws the captions in that order. Rebinding
 * spans frames: Rebind only records the action in waiting_, and a later Update finds the typed key
 * and finishes the job.
 */
#include "menus/ControlsPanel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace {
// The keys a wait listens for, in code order.
std::vector<KeyCode> BindableKeys() {
  std::vector<KeyCode> keys;
  for (int c = 0; c < kKeyCodeLimit; ++c)
    if (IsBindableKey(static_cast<KeyCode>(c))) keys.push_back(static_cast<KeyCode>(c));
  return keys;
}
}  // namespace

void ControlsPanel::OnEnable() {
  settings_ = ControlSettings::Load();
  waiting_ = -1;
  // The widgets are filled without notifying, so showing the stored values does not come back
  // through the setters as a change and save them again.
  if (sensitivity) sensitivity->SetValueWithoutNotify(settings_.mouseSensitivity);
  if (invertLook) invertLook->SetIsOnWithoutNotify(settings_.invertLook);
  if (fullscreen) fullscreen->SetIsOnWithoutNotify(settings_.fullscreen);
  if (vsync) vsync->SetIsOnWithoutNotify(settings_.vsync);
  if (touchControls) touchControls->SetIsOnWithoutNotify(settings_.touchControls);
  Tell("");
  ShowKeys();
}

void ControlsPanel::Update() {
  if (waiting_ < 0) return;
  // Built on the first wait and kept for the life of the process, so later frames do not test
  // every key code again.
  static const std::vector<KeyCode> keys = BindableKeys();
  for (KeyCode key : keys)
    if (Input::GetKeyTyped(key)) {
      Bind(static_cast<KeyAction>(waiting_), key);
      // One key ends the wait. If two are typed in the same frame, the lower key code wins.
      return;
    }
}

void ControlsPanel::Bind(KeyAction action, KeyCode key) {
  // The old key and the present holder must be read before the swap below, which overwrites both.
  // With Forward on W and Jump on Space, giving Space to Forward reports that Jump is now W.
  const KeyCode old = settings_.Key(action);
  const std::optional<KeyAction> loser = settings_.ActionOn(key);
  settings_.Bind(action, key);
  waiting_ = -1;
  if (loser && *loser != action)
    Tell(KeyName(key) + " was " + ActionName(*loser) + "'s key: " + ActionName(*loser) + " is now " + KeyName(old));
  else
    Tell(std::string(ActionName(action)) + " is " + KeyName(key));
  Changed();
}

void ControlsPanel::ResetKeys() {
  waiting_ = -1;
  settings_.keys = KeyBindings{};
  Tell("Every key is back to its default");
  Changed();
}

void ControlsPanel::Tell(const std::string& text) {
  if (notice) notice->text = text;
}

bool ControlsPanel::CancelRebind() {
  if (waiting_ < 0) return false;
  waiting_ = -1;
  ShowKeys();
  return true;
}

void ControlsPanel::SetSensitivity(float value) {
  // A value of 5 is stored as 3, and 0 as 0.2.
  settings_.mouseSensitivity = std::clamp(value, ControlSettings::kMinSensitivity, ControlSettings::kMaxSensitivity);
  Changed();
}
void ControlsPanel::SetSwitch(bool ControlSettings::*setting, bool on) {
  settings_.*setting = on;
  Changed();
}

void ControlsPanel::Rebind(KeyAction action) {
  waiting_ = static_cast<int>(action);
  ShowKeys();
}

void ControlsPanel::Changed() {
  settings_.Save();
  settings_.Apply();
  ShowKeys();
}

void ControlsPanel::ShowKeys() {
  for (int a = 0; a < kKeyActionCount; ++a)
    if (Text* caption = keyCaptions[static_cast<size_t>(a)].get())
      caption->text = std::string(ActionName(static_cast<KeyAction>(a))) + ": " +
                      (a == waiting_ ? "press a key" : KeyName(settings_.Key(static_cast<KeyAction>(a))));
}
