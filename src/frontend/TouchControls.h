#pragma once
// The HUD's on-screen controls turned into input. The HUD draws them as plain images named
// "Joystick" (with a child "Knob"), "LookArea", "JumpButton" and "RunButton"; while one of them is
// active and its image enabled, presses inside its rectangle work it, by touch or with the mouse:
//   the joystick -> "Horizontal"/"Vertical" (analog, -1..1 from its centre to its rim; the knob
//   follows the finger), the look area -> "Mouse X"/"Mouse Y" at kTouchLookPerPixel per pixel
//   dragged, jump -> Space, run -> LeftShift (held while pressed).
// Each finger (pointer id) keeps the control it pressed until it lifts. Positions are screen
// pixels from the bottom left. A widget drawn over a control (a card's button over the look
// area) takes the press instead: OwnsPress says which.
#include <map>
#include <optional>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/input/InputSource.h"
#include "platform/ui/Rect.h"

class GameObject;
class RectTransform;

inline constexpr float kTouchLookPerPixel = 0.1f;
inline constexpr float kKnobTravel = 0.35f;  // of the joystick's width, from its centre

class TouchControls : public InputSource {
 public:
  enum class Control { None, Joystick, Jump, Run, Look };

  // Finds the active controls and their rectangles on a screen of this size; a control that
  // went away lets go of its fingers.
  void Refresh(Vector2 screenSize);

  // The control a press here would work; None outside them all.
  Control ControlAt(Vector2 position) const;
  // True when the topmost UI graphic here is one of the controls (or part of one), so a press
  // here works the control and not the UI.
  bool OwnsPress(Vector2 position) const;
  // True when the press was taken by a control.
  bool PointerDown(long id, Vector2 position);
  void PointerMove(long id, Vector2 position);
  void PointerUp(long id);

  void Sample(InputFrame& frame) override;

 private:
  struct Finger {
    Control control;
    Vector2 last;
  };
  Vector2 JoystickValue() const;
  bool Held(Control c) const;
  void PlaceKnob();
  std::optional<Rect> joystick_, look_, jump_, run_;
  std::vector<Ref<GameObject>> objects_;  // the active controls' objects
  Ref<RectTransform> knob_;
  std::map<long, Finger> fingers_;
  Vector2 lookDelta_{0};
  bool jumpPressed_ = false;
};
