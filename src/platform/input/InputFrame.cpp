/*
 * Merges what each source reports into one shared frame, key by key and axis by axis, dropping key
 * codes and axis values it cannot use.
 */
#include "platform/input/InputFrame.h"

#include <cmath>

namespace {
// Index 0 doubles as "no such key", so the setters test it before they write.
size_t Bit(KeyCode key) {
  int code = static_cast<int>(key);
  return code > 0 && code < kKeyCodeLimit ? static_cast<size_t>(code) : 0;
}
}  // namespace

void InputFrame::SetKey(KeyCode key, bool down) {
  if (size_t b = Bit(key)) held[b] = down;
}

void InputFrame::PressKey(KeyCode key) {
  if (size_t b = Bit(key)) pressed[b] = true;
}

void InputFrame::TypeKey(KeyCode key) {
  if (size_t b = Bit(key)) typed[b] = true;
}

void InputFrame::MergeAxis(InputAxis axis, float value, AxisKind kind) {
  if (!std::isfinite(value)) return;
  size_t i = static_cast<size_t>(axis);
  if (axis == InputAxis::MouseX || axis == InputAxis::MouseY) {
    analog[i] += value;  // deltas from several pointers add up
    return;
  }
  float& slot = kind == AxisKind::Digital ? digital[i] : analog[i];
  value = std::clamp(value, -1.f, 1.f);
  // A strict test: 0.4 then -0.9 leaves -0.9, but 0.9 then -0.9 keeps 0.9.
  if (std::abs(value) > std::abs(slot)) slot = value;
}

void InputFrame::SetPointer(const Vector2& position) {
  if (hasPointer) return;
  hasPointer = true;
  pointer = position;
}
