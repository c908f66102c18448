/*
 * Turns presses on the HUD's control rectangles into axes and keys for an input frame. Refresh
 * looks the controls up by name and caches their rectangles; ControlAt, PointerDown and
 * JoystickValue then work from that cache, so they are as current as the last Refresh. The pointer
 * calls keep one entry per finger, and Sample reads those entries together with the look drag and
 * jump press gathered since the previous Sample, which it then clears.
 */
#include "frontend/TouchControls.h"

#include "platform/core/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

void TouchControls::Refresh(Vector2 screen) {
  objects_.clear();
  // `out` is filled only for a control that is in use, so a hidden joystick leaves `stick` null
  // and the knob is not looked up.
  auto rectOf = [&](const char* name, RectTransform** out = nullptr) -> std::optional<Rect> {
    GameObject* go = GameObject::Find(name);
    auto* rt = go ? go->GetComponent<RectTransform>() : nullptr;
    if (!rt) return std::nullopt;
    // A control the HUD hides (no touch screen in use) is switched off by its graphic.
    if (const auto* g = go->GetComponent<Graphic>(); g && !g->enabled()) return std::nullopt;
    objects_.emplace_back(go);
    if (out) *out = rt;
    return rt->ScreenRect(screen);
  };
  RectTransform* stick = nullptr;
  joystick_ = rectOf("Joystick", &stick);
  look_ = rectOf("LookArea");
  jump_ = rectOf("JumpButton");
  run_ = rectOf("RunButton");
  knob_ = nullptr;
  if (stick)
    if (Transform* k = stick->transform().Find("Knob")) knob_ = k->gameObject().GetComponent<RectTransform>();
  auto present = [&](Control c) {
    switch (c) {
      case Control::Joystick:
        return joystick_.has_value();
      case Control::Look:
        return look_.has_value();
      case Control::Jump:
        return jump_.has_value();
      case Control::Run:
        return run_.has_value();
      case Control::None:
        break;
    }
    return false;
  };
  // Without this, a finger on a control that has just been hidden would still count as held, and
  // Run or Jump would stay down until it lifted.
  std::erase_if(fingers_, [&](const auto& f) { return !present(f.second.control); });
  PlaceKnob();
}

// The order settles overlaps: a button lying inside the look area wins over it.
TouchControls::Control TouchControls::ControlAt(Vector2 p) const {
  if (jump_ && jump_->Contains(p)) return Control::Jump;
  if (run_ && run_->Contains(p)) return Control::Run;
  if (joystick_ && joystick_->Contains(p)) return Control::Joystick;
  if (look_ && look_->Contains(p)) return Control::Look;
  return Control::None;
}

bool TouchControls::OwnsPress(Vector2 p) const {
  const Graphic* hit = EventSystem::current().Raycast(p);
  if (!hit) return false;
  // Climbing the parents lets a press on a child graphic, such as the knob, count as a press on
  // its control.
  for (const Transform* t = &hit->transform(); t; t = t->parent())
    for (const Ref<GameObject>& control : objects_)
      if (control.get() == &t->gameObject()) return true;
  return false;
}

bool TouchControls::PointerDown(long id, Vector2 position) {
  Control c = ControlAt(position);
  if (c == Control::None) return false;
  fingers_[id] = {c, position};
  // Latched apart from the finger, so a tap that goes down and up between two samples still
  // reaches the frame as a press.
  if (c == Control::Jump) jumpPressed_ = true;
  return true;
}

void TouchControls::PointerMove(long id, Vector2 position) {
  auto it = fingers_.find(id);
  if (it == fingers_.end()) return;
  if (it->second.control == Control::Look) lookDelta_ += position - it->second.last;
  it->second.last = position;
}

void TouchControls::PointerUp(long id) { fingers_.erase(id); }

bool TouchControls::Held(Control c) const {
  for (const auto& [id, f] : fingers_)
    if (f.control == c) return true;
  return false;
}

Vector2 TouchControls::JoystickValue() const {
  if (!joystick_) return Vector2(0);
  for (const auto& [id, f] : fingers_)
    if (f.control == Control::Joystick) {
      // With a joystick 200 pixels wide, a finger 50 pixels right of the centre gives x = 0.5.
      // Past the rim the vector is cut to length 1, keeping its direction.
      Vector2 v = (f.last - joystick_->center()) / std::max(joystick_->width * 0.5f, 1.f);
      return glm::length(v) > 1 ? glm::normalize(v) : v;
    }
  return Vector2(0);
}

void TouchControls::PlaceKnob() {
  RectTransform* knob = knob_.get();
  RectTransform* stick = knob ? knob->transform().parent()->gameObject().GetComponent<RectTransform>() : nullptr;
  // On a joystick 200 wide, a full push moves the knob 70 units.
  if (stick) knob->anchoredPosition = JoystickValue() * stick->rect().width * kKnobTravel;
}

void TouchControls::Sample(InputFrame& frame) {
  const Vector2 stick = JoystickValue();
  frame.MergeAxis(InputAxis::Horizontal, stick.x, AxisKind::Analog);
  frame.MergeAxis(InputAxis::Vertical, stick.y, AxisKind::Analog);
  frame.MergeAxis(InputAxis::MouseX, lookDelta_.x * kTouchLookPerPixel, AxisKind::Analog);
  frame.MergeAxis(InputAxis::MouseY, lookDelta_.y * kTouchLookPerPixel, AxisKind::Analog);
  if (Held(Control::Jump)) frame.SetKey(KeyCode::Space, true);
  if (jumpPressed_) frame.PressKey(KeyCode::Space);
  if (Held(Control::Run)) frame.SetKey(KeyCode::LeftShift, true);
  lookDelta_ = Vector2(0);
  jumpPressed_ = false;
}
