#pragma once
// The on-screen controls of the match: a joystick (bottom left), jump and run buttons (bottom
// right) and a look area (the rest of the right half), worked by touches or the mouse. They feed
// the same input as the keyboard: the joystick -> "Horizontal"/"Vertical" (analog, -1..1), the
// look area -> "Mouse X"/"Mouse Y" at kTouchLookPerPixel per pixel dragged, jump -> Space, run ->
// LeftShift (held while pressed). Each finger (pointer id) keeps the control it pressed until it
// lifts. Positions are pixels from the bottom left. Hidden controls take no pointers and feed
// nothing.
#include <map>

#include "platform/input/InputSource.h"

struct ImDrawList;

inline constexpr float kTouchLookPerPixel = 0.1f;

struct TouchLayout {
  Vector2 joystickCentre{0};
  float joystickRadius = 0;
  Vector2 jumpCentre{0}, runCentre{0};
  float buttonRadius = 0;
  float lookAreaLeft = 0;  // x from which the look area starts

  static TouchLayout For(Vector2 screenSize);
};

class TouchControls : public InputSource {
 public:
  enum class Control { None, Joystick, Jump, Run, Look };

  bool visible() const { return visible_; }
  // Hiding lifts every finger.
  void SetVisible(bool on);
  void SetScreenSize(Vector2 size) { layout_ = TouchLayout::For(size); }
  const TouchLayout& layout() const { return layout_; }

  // The control a press here would work; None outside them all.
  Control ControlAt(Vector2 position) const;
  // True when the press was taken by a control.
  bool PointerDown(long id, Vector2 position);
  void PointerMove(long id, Vector2 position);
  void PointerUp(long id);

  void Sample(InputFrame& frame) override;
  void Paint(ImDrawList& dl, Vector2 screenSize) const;

 private:
  struct Finger {
    Control control;
    Vector2 last;
  };
  Vector2 JoystickValue() const;
  bool Held(Control c) const;
  TouchLayout layout_ = TouchLayout::For({1280, 720});
  std::map<long, Finger> fingers_;
  Vector2 lookDelta_{0};
  bool jumpPressed_ = false;
  bool visible_ = false;
};
