/*
 * Turns what the sources report into one settled frame of input per engine frame. A hook in the
 * input phase runs Sample, which moves the last frame to before_, refills now_ from the sources
 * and advances the smoothed axes. The queries change nothing: they read now_, or compare it with
 * before_ to find presses and releases, so their answers hold until the next Sample.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/input/InputSource.h"

namespace {
size_t Bit(KeyCode key) {
  int code = static_cast<int>(key);
  return code > 0 && code < kKeyCodeLimit ? static_cast<size_t>(code) : 0;
}
float Stronger(float a, float b) { return std::abs(b) > std::abs(a) ? b : a; }
}  // namespace

// The hook captures this, so the destructor has to remove it while there is still an engine to
// call it.
InputSystem::InputSystem() {
  hook_ = Engine::Current().AddHook(FramePhase::Input, [this] { Sample(Time::unscaledDeltaTime()); });
}

InputSystem::~InputSystem() {
  if (Engine::HasCurrent()) Engine::Current().RemoveHook(hook_);
}

InputSystem& InputSystem::Current() { return Engine::Current().Service<InputSystem>(); }

std::optional<InputAxis> InputSystem::AxisByName(std::string_view name) {
  if (name == "Horizontal") return InputAxis::Horizontal;
  if (name == "Vertical") return InputAxis::Vertical;
  if (name == "Mouse X") return InputAxis::MouseX;
  if (name == "Mouse Y") return InputAxis::MouseY;
  return std::nullopt;
}

void InputSystem::AddSource(std::shared_ptr<InputSource> source) {
  if (source && std::find(sources_.begin(), sources_.end(), source) == sources_.end())
    sources_.push_back(std::move(source));
}

void InputSystem::RemoveSource(const InputSource& source) {
  std::erase_if(sources_, [&](const auto& s) { return s.get() == &source; });
}

void InputSystem::Sample(float dt) {
  before_ = now_;
  now_ = InputFrame{};
  for (auto& s : sources_) s->Sample(now_);
  for (InputAxis look : {InputAxis::MouseX, InputAxis::MouseY}) {
    const float k = look_.scale * (look == InputAxis::MouseY && look_.invertY ? -1.f : 1.f);
    now_.analog[static_cast<size_t>(look)] *= k;
    now_.digital[static_cast<size_t>(look)] *= k;
  }
  // before_ is left alone, so a key held when the controls go off reads as released once, and one
  // still held when they return reads as pressed again.
  if (!controlsEnabled_ || covered_) {
    const bool hasPointer = now_.hasPointer;
    const Vector2 pointer = now_.pointer;
    const auto typed = now_.typed;  // the UI's key waits go on
    now_ = InputFrame{};
    now_.hasPointer = hasPointer;
    now_.pointer = pointer;
    now_.typed = typed;
  }
  // Comes after the wipe above, so taps made while the controls are off are lost. The tapped key
  // reads as held for this frame and goes up in the next.
  now_.held |= now_.pressed & ~before_.held;             // a tap between samples still counts as a press
  if (!now_.hasPointer) now_.pointer = before_.pointer;  // the pointer stays where it was last seen

  for (size_t i = 0; i < smoothed_.size(); ++i) {
    float target = now_.digital[i];
    float& v = smoothed_[i];
    // With dt 0.1 the step is 0.3: from 0.8, a release gives 0.5, while pressing the other way
    // drops to 0 and gives -0.3 in the same frame.
    if (target == 0) {
      v = Mathf::MoveTowards(v, 0, kGravity * dt);
    } else {
      if (v * target < 0) v = 0;  // reversing snaps through rest
      v = Mathf::MoveTowards(v, target, kSensitivity * dt);
    }
  }
}

bool InputSystem::Held(KeyCode key) const {
  size_t b = Bit(key);
  return b && now_.held[b];
}

bool InputSystem::Down(KeyCode key) const {
  size_t b = Bit(key);
  // The pressed bit catches a key let go and pressed again between two samples, which is held in
  // both.
  return b && now_.held[b] && (!before_.held[b] || now_.pressed[b]);
}

bool InputSystem::Up(KeyCode key) const {
  size_t b = Bit(key);
  return b && before_.held[b] && !now_.held[b];
}

bool InputSystem::Typed(KeyCode key) const {
  size_t b = Bit(key);
  return b && now_.typed[b];
}

float InputSystem::Raw(InputAxis axis) const {
  size_t i = static_cast<size_t>(axis);
  return Stronger(now_.digital[i], now_.analog[i]);
}

float InputSystem::Smoothed(InputAxis axis) const {
  size_t i = static_cast<size_t>(axis);
  return Stronger(smoothed_[i], now_.analog[i]);
}

void InputSystem::ReportUnknownAxis(std::string_view name) {
  // insert reports true just the first time a name is added.
  if (unknownAxes_.insert(std::string(name)).second)
    Debug::LogError("Input Axis " + std::string(name) + " is not setup.");
}
