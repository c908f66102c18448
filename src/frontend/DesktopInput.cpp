#include "frontend/DesktopInput.h"

KeyCode KeyCodeFromSdl(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
  switch (key) {
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    default: return KeyCode::None;
  }
}

KeyCode KeyCodeFromControllerButton(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return KeyCode::Space;
    case SDL_CONTROLLER_BUTTON_X:
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return KeyCode::LeftShift;
    case SDL_CONTROLLER_BUTTON_START: return KeyCode::Escape;
    case SDL_CONTROLLER_BUTTON_B: return KeyCode::Return;
    default: return KeyCode::None;
  }
}

float StickValue(Sint16 raw) {
  float v = std::clamp(static_cast<float>(raw) / 32767.f, -1.f, 1.f);
  if (std::abs(v) < kStickDeadZone) return 0;
  return (v - std::copysign(kStickDeadZone, v)) / (1 - kStickDeadZone);
}

void DesktopInput::SetKey(KeyCode key, bool down) {
  if (key == KeyCode::None) return;
  auto i = static_cast<size_t>(key);
  if (down && !held_[i]) pressed_[i] = true;
  held_[i] = down;
}

void DesktopInput::HandleEvent(const SDL_Event& e, int screenHeight) {
  auto pointerAt = [&](int x, int y) {
    pointer_ = {static_cast<float>(x), static_cast<float>(screenHeight - y)};
    hasPointer_ = true;
  };
  switch (e.type) {
    case SDL_KEYDOWN:
      if (!e.key.repeat) SetKey(KeyCodeFromSdl(e.key.keysym.sym), true);
      break;
    case SDL_KEYUP: SetKey(KeyCodeFromSdl(e.key.keysym.sym), false); break;
    case SDL_MOUSEMOTION:
      pointerAt(e.motion.x, e.motion.y);
      if (lookDrag_) mouseDelta_ += Vector2(static_cast<float>(e.motion.xrel), static_cast<float>(-e.motion.yrel));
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
      SetKey(KeyCodeFromControllerButton(e.cbutton.button), e.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    case SDL_CONTROLLERAXISMOTION: {
      auto& s = sticks_[e.caxis.which];
      const float v = StickValue(e.caxis.value);
      switch (e.caxis.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: s[0] = v; break;
        case SDL_CONTROLLER_AXIS_LEFTY: s[1] = -v; break;  // SDL's sticks read down as positive
        case SDL_CONTROLLER_AXIS_RIGHTX: s[2] = v; break;
        case SDL_CONTROLLER_AXIS_RIGHTY: s[3] = -v; break;
        default: break;
      }
      break;
    }
    case SDL_CONTROLLERDEVICEREMOVED: sticks_.erase(e.cdevice.which); break;
    default: break;
  }
}

void DesktopInput::Sample(InputFrame& frame) {
  for (size_t i = 0; i < held_.size(); ++i) {
    if (held_[i]) frame.SetKey(static_cast<KeyCode>(i), true);
    if (pressed_[i]) frame.PressKey(static_cast<KeyCode>(i));
  }
  pressed_.reset();
  auto key = [&](KeyCode k) { return held_[static_cast<size_t>(k)] ? 1.f : 0.f; };
  frame.MergeAxis(InputAxis::Horizontal,
                  std::clamp(key(KeyCode::D) + key(KeyCode::RightArrow), 0.f, 1.f) -
                      std::clamp(key(KeyCode::A) + key(KeyCode::LeftArrow), 0.f, 1.f),
                  AxisKind::Digital);
  frame.MergeAxis(InputAxis::Vertical,
                  std::clamp(key(KeyCode::W) + key(KeyCode::UpArrow), 0.f, 1.f) -
                      std::clamp(key(KeyCode::S) + key(KeyCode::DownArrow), 0.f, 1.f),
                  AxisKind::Digital);
  frame.MergeAxis(InputAxis::MouseX, mouseDelta_.x * kMouseAxisPerPixel, AxisKind::Analog);
  frame.MergeAxis(InputAxis::MouseY, mouseDelta_.y * kMouseAxisPerPixel, AxisKind::Analog);
  mouseDelta_ = Vector2(0);
  for (const auto& [id, s] : sticks_) {
    frame.MergeAxis(InputAxis::Horizontal, s[0], AxisKind::Analog);
    frame.MergeAxis(InputAxis::Vertical, s[1], AxisKind::Analog);
    frame.MergeAxis(InputAxis::MouseX, s[2], AxisKind::Analog);
    frame.MergeAxis(InputAxis::MouseY, s[3], AxisKind::Analog);
  }
  if (hasPointer_) frame.SetPointer(pointer_);
}
