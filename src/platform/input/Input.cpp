/*
 * Passes the game's input queries and settings on to the current InputSystem and keeps no state of
 * its own. Axis names are first resolved to an InputAxis, and mouse button numbers become key
 * codes, so buttons and keys share the same held, down and up queries.
 */
#include "platform/input/Input.h"

#include "platform/input/InputSystem.h"

namespace {
// An unknown name is reported here, and the empty result makes both axis getters return 0.
std::optional<InputAxis> Axis(std::string_view name) {
  auto axis = InputSystem::AxisByName(name);
  if (!axis) InputSystem::Current().ReportUnknownAxis(name);
  return axis;
}

// Counts up from Mouse0, so the three mouse codes must stay consecutive in KeyCode: 2 gives Mouse0
// + 2, while -1 or 3 gives None.
KeyCode MouseKey(int button) {
  return button >= 0 && button <= 2 ? static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button) : KeyCode::None;
}
}  // namespace

float Input::GetAxis(std::string_view axisName) {
  auto axis = Axis(axisName);
  return axis ? InputSystem::Current().Smoothed(*axis) : 0.f;
}

float Input::GetAxisRaw(std::string_view axisName) {
  auto axis = Axis(axisName);
  return axis ? InputSystem::Current().Raw(*axis) : 0.f;
}

bool Input::playerControlsEnabled() { return InputSystem::Current().controlsEnabled(); }
void Input::SetPlayerControlsEnabled(bool enabled) { InputSystem::Current().SetControlsEnabled(enabled); }

bool Input::GetKey(KeyCode key) { return InputSystem::Current().Held(key); }
bool Input::GetKeyDown(KeyCode key) { return InputSystem::Current().Down(key); }
bool Input::GetKeyUp(KeyCode key) { return InputSystem::Current().Up(key); }
bool Input::GetKeyTyped(KeyCode key) { return InputSystem::Current().Typed(key); }
bool Input::GetMouseButton(int button) { return GetKey(MouseKey(button)); }
bool Input::GetMouseButtonDown(int button) { return GetKeyDown(MouseKey(button)); }
bool Input::GetMouseButtonUp(int button) { return GetKeyUp(MouseKey(button)); }

// Widens the frame's 2D pointer to a Vector3 whose z is 0.
Vector3 Input::mousePosition() {
  const Vector2& p = InputSystem::Current().frame().pointer;
  return {p.x, p.y, 0};
}

const KeyBindings& Input::bindings() { return InputSystem::Current().bindings(); }
void Input::SetBindings(const KeyBindings& bindings) { InputSystem::Current().SetBindings(bindings); }
void Input::SetLook(const LookOptions& look) { InputSystem::Current().SetLook(look); }

bool Input::touchUsed() { return InputSystem::Current().touchUsed(); }
void Input::NoteTouch() { InputSystem::Current().NoteTouch(); }

void Input::AddSource(std::shared_ptr<InputSource> source) { InputSystem::Current().AddSource(std::move(source)); }

// Takes a reference, so a source can be removed without holding its shared_ptr.
void Input::RemoveSource(const InputSource& source) { InputSystem::Current().RemoveSource(source); }
