/*
 * Keeps scripted axis values and keys between frames and merges them into the frame at each
 * Sample, which also uses up the taps.
 */
#include "platform/input/ScriptedInput.h"

#include <string>

#include "platform/core/Debug.h"
#include "platform/input/InputSystem.h"

void ScriptedInput::SetAxis(std::string_view axis, float value, AxisKind kind) {
  auto which = InputSystem::AxisByName(axis);
  if (!which) {
    Debug::LogError("ScriptedInput: no input axis named \"" + std::string(axis) + "\"");
    return;
  }
  // Stays until changed, so a mouse delta is added again at each sample.
  values_[static_cast<size_t>(*which)] = value;
  kinds_[static_cast<size_t>(*which)] = kind;
}

void ScriptedInput::SetKey(KeyCode key, bool held) {
  int code = static_cast<int>(key);
  if (code > 0 && code < kKeyCodeLimit) held_[static_cast<size_t>(code)] = held;
}

void ScriptedInput::Tap(KeyCode key) {
  int code = static_cast<int>(key);
  if (code > 0 && code < kKeyCodeLimit) taps_[static_cast<size_t>(code)] = true;
}

void ScriptedInput::Clear() {
  values_ = {};
  held_.reset();
  // Reset too, so a key held again after Clear is typed anew.
  heldBefore_.reset();
  taps_.reset();
  hasPointer_ = false;
}

void ScriptedInput::Sample(InputFrame& frame) {
  for (int i = 0; i < kInputAxisCount; ++i)
    if (values_[static_cast<size_t>(i)] != 0)
      frame.MergeAxis(static_cast<InputAxis>(i), values_[static_cast<size_t>(i)], kinds_[static_cast<size_t>(i)]);
  frame.held |= held_ | taps_;
  // A held key types in its first sample alone, so heldBefore_ must be updated after this line; a
  // tap types even while its key is held.
  frame.typed |= taps_ | (held_ & ~heldBefore_);
  heldBefore_ = held_;
  taps_.reset();
  if (hasPointer_) frame.SetPointer(pointer_);
}
