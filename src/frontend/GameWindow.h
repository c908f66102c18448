#pragma once
// The game's window on the current engine: an SDL2 window (resizable, F11 toggles desktop
// fullscreen, vsync on unless asked otherwise) with an OpenGL 3.3 core context, the world drawn
// from the main camera at the render scale into an offscreen image and scaled up, the UI, radar
// and touch controls drawn over it at full size with Dear ImGui, SDL audio, and every input
// device feeding the engine's input. Open it after the engine exists; close it before the
// engine goes. It keeps Screen's size current and tells the engine about focus and minimising.
// The loop that drives it (app/Window.cpp) stops the game while the player is away().
//
// Pointers: a press on the HUD's touch controls works them (TouchControls.h); a press on any
// other UI graphic goes through the UI's event path (EventSystem); any other mouse press drags
// the camera. While the game asks for the mouse to look (Cursor.h) and the window has the focus,
// SDL's relative mouse mode holds the pointer hidden in the window and every movement looks;
// mouse presses then reach no UI. Losing the focus, or the game letting go, gives it back. Esc, and a controller's
// Start or B, take the way back of the top-most screen, panel or popup (EventSystem::Back).
#include <filesystem>
#include <memory>
#include <string>

#include "frontend/RenderScale.h"

struct WindowOptions {
  int width = 1280, height = 720;  // pixels
  bool hidden = false;             // for screenshots: nothing shows on screen
  bool vsync = true;
  std::string title = "Quillfen";
};

class GameWindow {
 public:
  // Null, with the reason in `error`, when there is no display or no GL 3.3 context.
  static std::unique_ptr<GameWindow> Open(const WindowOptions& options, std::string& error);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // Handles pending events; false once the window was closed.
  bool PollEvents();
  // Draws the current engine's world and UI into the frame image; a frame that would show just
  // what the last one showed is not drawn again (FrameSignature.h), the image keeps it.
  void Render();
  // Waits until the GL has drawn everything asked of it (for measuring a whole frame).
  void Finish();
  // Shows the frame image in the window.
  void Present();
  // Writes the last rendered frame as a PNG; false with a logged error when it cannot.
  bool SavePng(const std::filesystem::path& file) const;
  PixelSize size() const;

  // Something of the window is on screen: it is neither minimised nor hidden.
  bool visible() const;
  // The player is away: the window is not visible, or another window has the focus.
  bool away() const;
  // Sleeps until an event arrives or `seconds` pass.
  void WaitForEvent(double seconds);
  // The display's refresh rate in frames per second; 60 when the display does not say.
  int refreshRate() const;

  struct State;

 private:
  explicit GameWindow(std::unique_ptr<State> state);
  std::unique_ptr<State> s_;
};
