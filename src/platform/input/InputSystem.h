#pragma once
// The input state of one engine (an Engine Service): the installed sources, this frame's and the
// last frame's samples, and the smoothed axes. Read it through Input.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/Cursor.h"
#include "platform/input/InputFrame.h"
#include "platform/input/KeyBindings.h"

class InputSource;

class InputSystem {
 public:
  static constexpr float kSensitivity = 3;  // units per second toward a pressed direction
  static constexpr float kGravity = 3;      // units per second back to rest

  InputSystem();
  ~InputSystem();
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  static InputSystem& Current();
  static std::optional<InputAxis> AxisByName(std::string_view name);

  void AddSource(std::shared_ptr<InputSource> source);
  void RemoveSource(const InputSource& source);
  // Off: samples keep only the pointer (see Input::SetPlayerControlsEnabled).
  bool controlsEnabled() const { return controlsEnabled_; }
  void SetControlsEnabled(bool enabled) { controlsEnabled_ = enabled; }
  // Covered (a full-screen ad is up): samples keep only the pointer, as with the controls off,
  // whatever the controls' own state, which comes back unchanged when the cover goes.
  bool covered() const { return covered_; }
  void SetCovered(bool covered) { covered_ = covered; }
  // Samples the sources; `dt` is the real time since the last sample.
  void Sample(float dt);

  const InputFrame& frame() const { return now_; }
  bool Held(KeyCode key) const;
  bool Down(KeyCode key) const;
  bool Up(KeyCode key) const;
  bool Typed(KeyCode key) const;
  float Raw(InputAxis axis) const;
  float Smoothed(InputAxis axis) const;
  const KeyBindings& bindings() const { return bindings_; }
  void SetBindings(const KeyBindings& bindings) { bindings_ = bindings; }
  // Applied to the look axes of every sample from the next one on.
  void SetLook(const LookOptions& look) { look_ = look; }
  // A finger has touched the screen in this engine's life (the on-screen controls show from then on).
  void NoteTouch() { touchUsed_ = true; }
  bool touchUsed() const { return touchUsed_; }
  CursorLockMode cursorLock() const { return cursorLock_; }
  void SetCursorLock(CursorLockMode mode) { cursorLock_ = mode; }
  // Logs that an axis name is unknown, once per name.
  void ReportUnknownAxis(std::string_view name);

 private:
  std::vector<std::shared_ptr<InputSource>> sources_;
  InputFrame now_;
  InputFrame before_;
  std::array<float, kInputAxisCount> smoothed_{};
  std::set<std::string, std::less<>> unknownAxes_;
  std::uint64_t hook_ = 0;
  bool controlsEnabled_ = true;
  bool covered_ = false;
  bool touchUsed_ = false;
  CursorLockMode cursorLock_ = CursorLockMode::None;
  KeyBindings bindings_;
  LookOptions look_;
};
