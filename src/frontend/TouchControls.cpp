#include "frontend/TouchControls.h"

#include <imgui.h>

#include "frontend/UiPainter.h"

TouchLayout TouchLayout::For(Vector2 s) {
  TouchLayout l;
  const float unit = std::min(s.x, s.y);
  l.joystickRadius = unit * 0.14f;
  l.joystickCentre = {l.joystickRadius * 1.4f, l.joystickRadius * 1.4f};
  l.buttonRadius = unit * 0.075f;
  l.jumpCentre = {s.x - l.buttonRadius * 1.6f, l.buttonRadius * 1.8f};
  l.runCentre = {l.jumpCentre.x - l.buttonRadius * 2.6f, l.buttonRadius * 1.4f};
  l.lookAreaLeft = s.x * 0.5f;
  return l;
}

void TouchControls::SetVisible(bool on) {
  visible_ = on;
  if (!on) fingers_.clear();
}

TouchControls::Control TouchControls::ControlAt(Vector2 p) const {
  if (!visible_) return Control::None;
  if (glm::distance(p, layout_.jumpCentre) <= layout_.buttonRadius) return Control::Jump;
  if (glm::distance(p, layout_.runCentre) <= layout_.buttonRadius) return Control::Run;
  if (glm::distance(p, layout_.joystickCentre) <= layout_.joystickRadius * 1.3f) return Control::Joystick;
  if (p.x >= layout_.lookAreaLeft) return Control::Look;
  return Control::None;
}

bool TouchControls::PointerDown(long id, Vector2 position) {
  Control c = ControlAt(position);
  if (c == Control::None) return false;
  fingers_[id] = {c, position};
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
  for (const auto& [id, f] : fingers_)
    if (f.control == Control::Joystick) {
      Vector2 v = (f.last - layout_.joystickCentre) / std::max(layout_.joystickRadius, 1.f);
      return glm::length(v) > 1 ? glm::normalize(v) : v;
    }
  return Vector2(0);
}

void TouchControls::Sample(InputFrame& frame) {
  if (visible_) {
    const Vector2 stick = JoystickValue();
    frame.MergeAxis(InputAxis::Horizontal, stick.x, AxisKind::Analog);
    frame.MergeAxis(InputAxis::Vertical, stick.y, AxisKind::Analog);
    frame.MergeAxis(InputAxis::MouseX, lookDelta_.x * kTouchLookPerPixel, AxisKind::Analog);
    frame.MergeAxis(InputAxis::MouseY, lookDelta_.y * kTouchLookPerPixel, AxisKind::Analog);
    if (Held(Control::Jump)) frame.SetKey(KeyCode::Space, true);
    if (jumpPressed_) frame.PressKey(KeyCode::Space);
    if (Held(Control::Run)) frame.SetKey(KeyCode::LeftShift, true);
  }
  lookDelta_ = Vector2(0);
  jumpPressed_ = false;
}

void TouchControls::Paint(ImDrawList& dl, Vector2 s) const {
  if (!visible_) return;
  auto px = [&](Vector2 v) { return ImVec2(v.x, s.y - v.y); };
  const ImU32 rim = PackColor({1, 1, 1, 0.55f}), fill = PackColor({1, 1, 1, 0.18f});
  dl.AddCircleFilled(px(layout_.joystickCentre), layout_.joystickRadius, fill, 48);
  dl.AddCircle(px(layout_.joystickCentre), layout_.joystickRadius, rim, 48, 3);
  const Vector2 knob = layout_.joystickCentre + JoystickValue() * layout_.joystickRadius;
  dl.AddCircleFilled(px(knob), layout_.joystickRadius * 0.42f, PackColor({1, 1, 1, 0.6f}), 32);
  auto button = [&](Vector2 c, Control control, const char* label) {
    dl.AddCircleFilled(px(c), layout_.buttonRadius, Held(control) ? rim : fill, 40);
    dl.AddCircle(px(c), layout_.buttonRadius, rim, 40, 3);
    const float size = layout_.buttonRadius * 0.55f;
    ImVec2 t = ImGui::GetFont()->CalcTextSizeA(size, FLT_MAX, 0, label);
    dl.AddText(ImGui::GetFont(), size, {c.x - t.x * 0.5f, s.y - c.y - t.y * 0.5f}, PackColor(Color::white()), label);
  };
  button(layout_.jumpCentre, Control::Jump, "JUMP");
  button(layout_.runCentre, Control::Run, "RUN");
}
