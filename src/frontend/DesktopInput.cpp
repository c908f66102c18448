/*
 * Gathers SDL events between frames and turns them into one engine input frame. HandleEvent files
 * them as held keys, fresh presses, mouse travel, the pointer or stick positions, and Sample reads
 * it all out. Held keys, sticks and the pointer carry over from frame to frame, while Sample
 * clears presses and mouse travel, so it should run once per engine frame.
 */
#include "frontend/DesktopInput.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

KeyCode KeyCodeFromSdl(SDL_Keycode key) {
  // Counts on KeyCode listing its letters and digits in unbroken order as SDL does: SDLK_c is 2
  // past SDLK_a and so gives A + 2.
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
  switch (key) {
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_RETURN:
      return KeyCode::Return;
    case SDLK_ESCAPE:
      return KeyCode::Escape;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_LSHIFT:
      return KeyCode::LeftShift;
    case SDLK_RSHIFT:
      return KeyCode::RightShift;
    case SDLK_LCTRL:
      return KeyCode::LeftControl;
    case SDLK_RCTRL:
      return KeyCode::RightControl;
    default:
      return KeyCode::None;
  }
}

KeyCode KeyCodeFromControllerButton(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return KeyCode::Space;
    case SDL_CONTROLLER_BUTTON_X:
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return KeyCode::LeftShift;
    case SDL_CONTROLLER_BUTTON_START:
      return KeyCode::Escape;
    case SDL_CONTROLLER_BUTTON_B:
      return KeyCode::Return;
    default:
      return KeyCode::None;
  }
}

float StickValue(Sint16 raw) {
  float v = std::clamp(static_cast<float>(raw) / 32767.f, -1.f, 1.f);
  if (std::abs(v) < kStickDeadZone) return 0;
  // Rescales what is left so the value grows from 0 at the edge of the dead zone instead of
  // jumping to 0.15: 0.575 gives 0.425 / 0.85 = 0.5, and full tilt still gives 1.
  return (v - std::copysign(kStickDeadZone, v)) / (1 - kStickDeadZone);
}

namespace {
size_t Bit(KeyCode key) { return static_cast<size_t>(key); }
}  // namespace

void DesktopInput::Keys::Set(KeyCode key, bool down) {
  if (key == KeyCode::None) return;
  const size_t i = Bit(key);
  // Only the change from up to down counts as a press. The bit outlives a release, so a tap that
  // starts and ends between two samples is still reported.
  if (down && !held[i]) pressed[i] = true;
  held[i] = down;
}

void DesktopInput::SetKey(KeyCode key, bool down) { keys_.Set(key, down); }

void DesktopInput::HandleEvent(const SDL_Event& e, int screenHeight) {
  auto pointerAt = [&](int x, int y) {
    pointer_ = {static_cast<float>(x), static_cast<float>(screenHeight - y)};
    hasPointer_ = true;
  };
  switch (e.type) {
    case SDL_KEYDOWN:
      if (!e.key.repeat) SetKey(KeyCodeFromSdl(e.key.keysym.sym), true);
      break;
    case SDL_KEYUP:
      SetKey(KeyCodeFromSdl(e.key.keysym.sym), false);
      break;
    case SDL_MOUSEMOTION:
      pointerAt(e.motion.x, e.motion.y);
      // Travel while nothing looks is dropped, not saved up for the next drag.
      if (lookDrag_ || mouseLook_)
        mouseDelta_ += Vector2(static_cast<float>(e.motion.xrel), static_cast<float>(-e.motion.yrel));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      pointerAt(e.button.x, e.button.y);
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      if (e.button.button == SDL_BUTTON_LEFT) SetKey(KeyCode::Mouse0, down);
      if (e.button.button == SDL_BUTTON_RIGHT) SetKey(KeyCode::Mouse1, down);
      if (e.button.button == SDL_BUTTON_MIDDLE) SetKey(KeyCode::Mouse2, down);
      if (!down && e.button.button == SDL_BUTTON_LEFT) lookDrag_ = false;
      break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      pad_.Set(KeyCodeFromControllerButton(e.cbutton.button), e.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    case SDL_CONTROLLERAXISMOTION: {
      auto& s = sticks_[e.caxis.which];
      const float v = StickValue(e.caxis.value);
      switch (e.caxis.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
          s[0] = v;
          break;
        case SDL_CONTROLLER_AXIS_LEFTY:
          s[1] = -v;
          break;  // SDL's sticks read down as positive
        case SDL_CONTROLLER_AXIS_RIGHTX:
          s[2] = v;
          break;
        case SDL_CONTROLLER_AXIS_RIGHTY:
          s[3] = -v;
          break;
        default:
          break;
      }
      break;
    }
    case SDL_CONTROLLERDEVICEREMOVED:
      // Without this the last tilt of an unplugged controller would go on steering.
      sticks_.erase(e.cdevice.which);
      break;
    default:
      break;
  }
}

void DesktopInput::Sample(InputFrame& frame) {
  const KeyBindings& bound = bindings_;
  // Space and LeftShift are what the game reads for jump and run; from the keyboard they count
  // only through the keys bound to those actions, so a rebound Space no longer jumps.
  auto logical = [](size_t i) { return i == Bit(KeyCode::Space) || i == Bit(KeyCode::LeftShift); };
  for (size_t i = 0; i < keys_.held.size(); ++i) {
    const bool keyboard = !logical(i);
    if ((keyboard && keys_.held[i]) || pad_.held[i]) frame.SetKey(static_cast<KeyCode>(i), true);
    if ((keyboard && keys_.pressed[i]) || pad_.pressed[i]) frame.PressKey(static_cast<KeyCode>(i));
    // Typing skips the Space and LeftShift filter, so a key wait sees them whatever they are bound
    // to.
    if (keys_.pressed[i]) frame.TypeKey(static_cast<KeyCode>(i));
  }
  // With jump on E, a held E reports both E and Space. This also brings Space back when it is
  // itself the bound key, since the loop above held it out.
  for (const auto& [key, stands] : {std::pair{bound.jump, KeyCode::Space}, std::pair{bound.run, KeyCode::LeftShift}}) {
    if (keys_.held[Bit(key)]) frame.SetKey(stands, true);
    if (keys_.pressed[Bit(key)]) frame.PressKey(stands);
  }
  keys_.pressed.reset();
  pad_.pressed.reset();
  auto key = [&](KeyCode k) { return keys_.held[Bit(k)] ? 1.f : 0.f; };
  // Each direction is clamped before the subtraction: right, RightArrow and left together make 1 -
  // 1 = 0, where the bare sums would leave 2 - 1 = 1.
  frame.MergeAxis(InputAxis::Horizontal,
                  std::clamp(key(bound.right) + key(KeyCode::RightArrow), 0.f, 1.f) -
                      std::clamp(key(bound.left) + key(KeyCode::LeftArrow), 0.f, 1.f),
                  AxisKind::Digital);
  frame.MergeAxis(InputAxis::Vertical,
                  std::clamp(key(bound.forward) + key(KeyCode::UpArrow), 0.f, 1.f) -
                      std::clamp(key(bound.back) + key(KeyCode::DownArrow), 0.f, 1.f),
                  AxisKind::Digital);
  // A frozen frame (a paused game, the menus) turns nothing whatever the axis says.
  const float dt = Engine::HasCurrent() ? Time::deltaTime() : 0.f;
  // Ten pixels give 1 in a frame of 1/60 s and a third of that in one of 1/20 s; times the
  // duration, both turn the same. The test keeps a zero duration out of the division.
  const float perPixel = kMouseAxisPerPixel * (dt > 0 ? kLookReferenceFrame / dt : 1.f);
  frame.MergeAxis(InputAxis::MouseX, mouseDelta_.x * perPixel, AxisKind::Analog);
  frame.MergeAxis(InputAxis::MouseY, mouseDelta_.y * perPixel, AxisKind::Analog);
  // Cleared in a frozen frame too, so movement during a pause doesn't swing the camera afterwards.
  mouseDelta_ = Vector2(0);
  // SDL reports an axis only when it changes, so the stored tilt is merged anew in each frame.
  for (const auto& [id, s] : sticks_) {
    frame.MergeAxis(InputAxis::Horizontal, s[0], AxisKind::Analog);
    frame.MergeAxis(InputAxis::Vertical, s[1], AxisKind::Analog);
    frame.MergeAxis(InputAxis::MouseX, s[2], AxisKind::Analog);
    frame.MergeAxis(InputAxis::MouseY, s[3], AxisKind::Analog);
  }
  if (hasPointer_) frame.SetPointer(pointer_);
}
