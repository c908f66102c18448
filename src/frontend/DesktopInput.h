#pragma once
// Keyboard, mouse and game controllers as one input source. The window hands it every SDL event;
// Sample() gives the engine what was held and pressed since the last frame:
//   keys by their engine codes (KeyCode.h); the bound movement keys (WASD unless rebound,
//   SetBindings) and the arrows -> "Horizontal"/"Vertical" (digital, smoothed by Input); the
//   bound jump and run keys -> Space and LeftShift; every keyboard key as itself -> typed (for key
//   waits); a mouse drag on the world (not on the UI), or any movement at all while the mouse
//   looks (SetMouseLook, the window's relative mode) -> "Mouse X"/"Mouse Y" at kMouseAxisPerPixel
//   per pixel in a frame of kLookReferenceFrame seconds, and in proportion for other frames
//   (times kLookReferenceFrame / Time::deltaTime): the cameras multiply the look axes by the
//   frame's duration, so a pixel turns them as far at 20 frames a second as at 60. The mouse
//   buttons -> Mouse0..2 and the pointer position.
//   Controllers: left stick -> "Horizontal"/"Vertical", right stick -> "Mouse X"/"Mouse Y"
//   (analog, dead zone kStickDeadZone), A -> Space (jump), X or a shoulder -> LeftShift (run),
//   Start -> Escape, B -> Return (the window also takes Esc, Start and B as the way back).
// Pointer positions are in pixels from the bottom left, as the UI and Input expect.
#include <SDL.h>

#include <map>

#include "platform/input/InputSource.h"
#include "platform/input/KeyBindings.h"

inline constexpr float kMouseAxisPerPixel = 0.1f;
inline constexpr float kLookReferenceFrame = 1.f / 60;  // seconds
inline constexpr float kStickDeadZone = 0.15f;

// The engine key code of an SDL key; KeyCode::None for keys the game has no code for.
KeyCode KeyCodeFromSdl(SDL_Keycode key);
// The engine key of a controller button; KeyCode::None when unmapped.
KeyCode KeyCodeFromControllerButton(Uint8 button);
// A raw SDL stick value (-32768..32767) as -1..1 with the dead zone removed.
float StickValue(Sint16 raw);

class DesktopInput : public InputSource {
 public:
  // `screenHeight` flips SDL's y-down mouse positions. `lookDrag`: the press that started this
  // drag hit the world, so its movement turns the camera.
  void HandleEvent(const SDL_Event& e, int screenHeight);
  void SetLookDrag(bool on) { lookDrag_ = on; }
  // On: every mouse movement looks, no button held (the pointer is locked to the window).
  void SetMouseLook(bool on) { mouseLook_ = on; }
  // The player's keys (the window passes on Input::bindings() every frame).
  void SetBindings(const KeyBindings& bindings) { bindings_ = bindings; }
  void Sample(InputFrame& frame) override;

 private:
  struct Keys {
    std::bitset<kKeyCodeLimit> held, pressed;
    void Set(KeyCode key, bool down);
  };
  void SetKey(KeyCode key, bool down);
  Keys keys_;  // the keyboard and mouse buttons
  Keys pad_;   // controller buttons, as the keys they stand for
  KeyBindings bindings_;
  Vector2 mouseDelta_{0};
  Vector2 pointer_{0};
  bool hasPointer_ = false;
  bool lookDrag_ = false;
  bool mouseLook_ = false;
  std::map<SDL_JoystickID, std::array<float, 4>> sticks_;  // left x, left y, right x, right y; y up
};
