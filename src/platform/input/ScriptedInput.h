#pragma once
// An input source driven by code, for tests and the headless autopilot: it holds axis values and
// keys until changed. Tap() holds a key for exactly one sample, so GetKeyDown sees it once.
#include <bitset>
#include <string_view>

#include "platform/input/InputSource.h"

class ScriptedInput final : public InputSource {
 public:
  // Axes by their names ("Horizontal", "Vertical", "Mouse X", "Mouse Y"); unknown names are
  // ignored with an error line. Values are clamped to -1..1 except mouse deltas.
  void SetAxis(std::string_view axis, float value, AxisKind kind = AxisKind::Digital);
  void SetKey(KeyCode key, bool held);
  void Tap(KeyCode key);
  void SetPointer(const Vector2& position) {
    pointer_ = position;
    hasPointer_ = true;
  }
  void ClearPointer() { hasPointer_ = false; }
  void Clear();

  void Sample(InputFrame& frame) override;

 private:
  std::array<float, kInputAxisCount> values_{};
  std::array<AxisKind, kInputAxisCount> kinds_{};
  std::bitset<kKeyCodeLimit> held_;
  std::bitset<kKeyCodeLimit> taps_;
  std::bitset<kKeyCodeLimit> heldBefore_;  // to type a key in the sample it goes down
  Vector2 pointer_{0};
  bool hasPointer_ = false;
};
