#pragma once
// One frame of raw input, as the input sources fill it in (see InputSource). Several sources
// merge into one frame: keys held by any source are held; for each axis the value of largest
// magnitude wins; the pointer is the first source's that reports one.
#include <array>
#include <bitset>

#include "platform/core/Math.h"
#include "platform/input/KeyCode.h"

enum class InputAxis { Horizontal, Vertical, MouseX, MouseY };
inline constexpr int kInputAxisCount = 4;

// Digital: a key-like value that GetAxis smooths (arrow keys, WASD). Analog: a stick or a drag,
// passed through unsmoothed. Mouse axes are always analog.
enum class AxisKind { Digital, Analog };

struct InputFrame {
  std::bitset<kKeyCodeLimit> held;
  // Pressed and released since the last frame even if not held now (a tap between two samples).
  std::bitset<kKeyCodeLimit> pressed;
  // Keyboard keys pressed as themselves since the last frame, whatever action they are bound to
  // (a rebound jump key presses Space above, but types only itself here).
  std::bitset<kKeyCodeLimit> typed;
  std::array<float, kInputAxisCount> digital{};  // -1..1
  std::array<float, kInputAxisCount> analog{};   // -1..1 for sticks; mouse axes are deltas
  bool hasPointer = false;
  Vector2 pointer{0};  // pixels, origin bottom left

  void SetKey(KeyCode key, bool down);
  void PressKey(KeyCode key);  // a press this frame, whether or not still held
  void TypeKey(KeyCode key);
  void MergeAxis(InputAxis axis, float value, AxisKind kind);
  void SetPointer(const Vector2& position);
};
