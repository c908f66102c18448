#include "frontend/GameWindow.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "frontend/DesktopInput.h"
#include "frontend/FontGlyphs.h"
#include "frontend/FrameSignature.h"
#include "frontend/Gl.h"
#include "frontend/GlTarget.h"
#include "frontend/PointerCapture.h"
#include "frontend/RenderTarget.h"
#include "frontend/SceneLightingSource.h"
#include "frontend/SdlAudio.h"
#include "frontend/TouchControls.h"
#include "frontend/UiPainter.h"
#include "frontend/WorldRenderer.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/core/SystemInfo.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/input/Cursor.h"
#include "platform/input/Input.h"
#include "platform/render/QualitySettings.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/TextGlyphs.h"

// Who a pointer (the mouse or a finger) went to when it was pressed.
enum class PointerOwner { None, Ui, Touch, Look };

struct GameWindow::State {
  SDL_Window* window = nullptr;
  SDL_GLContext gl = nullptr;
  ImGuiContext* imgui = nullptr;
  bool imguiSdl = false, imguiGl = false;
  std::unique_ptr<WorldRenderer> world;
  std::unique_ptr<SdlAudio> audio;
  RenderTarget scene, resolve, present;
  DrawList draws;
  UiPainter ui;
  FrameSkipper skipper;
  std::shared_ptr<DesktopInput> desktop = std::make_shared<DesktopInput>();
  std::shared_ptr<TouchControls> touch = std::make_shared<TouchControls>();
  std::vector<SDL_GameController*> controllers;
  PointerOwner mouse = PointerOwner::None;
  SDL_FingerID uiFinger = -1;  // the finger that works the UI, if any
  bool fullscreen = false;
  SDL_Rect windowed{0, 0, 0, 0};  // where the window was before it went full screen
  bool focused = true;            // until the window manager says otherwise (a bare X server never does)
  bool vsync = true;
  bool mouseLook = false;  // relative mouse mode is on

  ~State();
  PixelSize Drawable() const;
  void UpdateScreen();
  Vector2 ToScreen(float x, float y) const;  // window points (y down) -> screen pixels (y up)
  void HandleMouse(const SDL_Event& e);
  void HandleFinger(const SDL_Event& e);
  void HandleWindow(const SDL_WindowEvent& e);
  void ApplySleepTimeout();
  void SetFullscreen(bool on);
  // Follows what game code asked of Screen (a fullscreen or vsync setting).
  void ApplyScreenRequests();
  // Relative mouse mode while the game wants the mouse to look and the window has the focus.
  void ApplyMouseLook();
  // A press goes to the UI when the topmost graphic under it is not one of the touch controls.
  bool TakesUiPress(Vector2 p) const;
  void OpenController(int index);
};

namespace {
std::uint64_t Signature(const DrawList& draws, const ImDrawData& ui, PixelSize screen, PixelSize scene) {
  FrameSignature signature;
  signature.Add(draws);
  signature.Add(ui);
  signature.Add(screen);
  signature.Add(scene);
  signature.Add(QualitySettings::GetQualityLevel());
  return signature.value();
}

// Tells the engine which renderer draws, so the automatic quality can start low on one that
// draws on the CPU, and says so while the log is still on.
void NoteRenderer() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  SystemInfo::SetGraphicsDeviceName(name ? name : "");
  if (SystemInfo::graphicsDeviceIsSoftware())
    Debug::Log(std::string("GL renderer ") + name +
               " draws in software: a first start sets the quality to Low (the settings can raise it)");
}

// The controller's Start and B do what Esc does.
bool IsBackButton(Uint8 button) { return button == SDL_CONTROLLER_BUTTON_START || button == SDL_CONTROLLER_BUTTON_B; }
}  // namespace

// Runs for a complete window and for one whose Open failed halfway.
GameWindow::State::~State() {
  for (SDL_GameController* c : controllers) SDL_GameControllerClose(c);
  // The engine may be gone before the window, and its input and text services are touched only
  // while it exists.
  if (Engine::HasCurrent()) {
    Input::RemoveSource(*desktop);
    Input::RemoveSource(*touch);
    TextGlyphs::current().builder = nullptr;
  }
  audio.reset();
  // Renderer and UI textures go while the GL context is still there to free them. The ImGui
  // backends then stop before the ImGui context they work on, and the GL context goes before its
  // window.
  world.reset();
  if (gl) ui.ReleaseTextures();
  if (imguiGl) ImGui_ImplOpenGL3_Shutdown();
  if (imguiSdl) ImGui_ImplSDL2_Shutdown();
  if (imgui) ImGui::DestroyContext(imgui);
  if (gl) SDL_GL_DeleteContext(gl);
  if (window) SDL_DestroyWindow(window);
  // Balances the SDL_InitSubSystem in Open, as a State is made only after that call succeeded.
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
}

std::unique_ptr<GameWindow> GameWindow::Open(const WindowOptions& options, std::string& error) {
  if (!HasDisplay(error)) return nullptr;
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // fingers are handled as fingers
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
    error = std::string("no display: ") + SDL_GetError();
    return nullptr;
  }
  auto s = std::make_unique<State>();
  RequestGlContext();
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  s->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               std::max(options.width, 1), std::max(options.height, 1), flags);
  if (!s->window) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  s->gl = SDL_GL_CreateContext(s->window);
  if (!s->gl) {
    error = std::string("no ") + GlContextName() + " context: " + SDL_GetError();
    return nullptr;
  }
  SDL_GL_MakeCurrent(s->window, s->gl);
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
  s->vsync = options.vsync;
  NoteRenderer();
  Screen::SetVSync(options.vsync);

  IMGUI_CHECKVERSION();
  s->imgui = ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  const UiFonts fonts = AddUiFonts(*io.Fonts);
  s->imguiSdl = ImGui_ImplSDL2_InitForOpenGL(s->window, s->gl);
  s->imguiGl = ImGui_ImplOpenGL3_Init(ImGuiGlslVersion());
  if (!s->imguiSdl || !s->imguiGl) {
    error = "Dear ImGui could not start on this OpenGL context";
    return nullptr;
  }
  TextGlyphs::current().builder = FontGlyphBuilder(fonts);
  s->world = std::make_unique<WorldRenderer>();
  s->audio = std::make_unique<SdlAudio>();
  Input::AddSource(s->desktop);
  Input::AddSource(s->touch);
  for (int i = 0; i < SDL_NumJoysticks(); ++i) s->OpenController(i);
  s->UpdateScreen();
  return std::unique_ptr<GameWindow>(new GameWindow(std::move(s)));
}

GameWindow::GameWindow(std::unique_ptr<State> state) : s_(std::move(state)) {}
GameWindow::~GameWindow() = default;

// Size in pixels, which on a high-density display exceeds the window's size in points. At least 1
// each way, so image sizes and aspect ratios never meet a zero.
PixelSize GameWindow::State::Drawable() const {
  int w = 1, h = 1;
  SDL_GL_GetDrawableSize(window, &w, &h);
  return {std::max(w, 1), std::max(h, 1)};
}

PixelSize GameWindow::size() const { return s_->Drawable(); }

bool GameWindow::visible() const {
  return (SDL_GetWindowFlags(s_->window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

// Also true for a window in plain view that has lost the focus.
bool GameWindow::away() const { return !visible() || !s_->focused; }

// The null event leaves what arrived in the queue for PollEvents, and any event ends the wait
// early. Time is rounded to whole milliseconds: 0.0167 s waits 17 ms, 0.0004 s not at all, and a
// negative time counts as zero.
void GameWindow::WaitForEvent(double seconds) {
  SDL_WaitEventTimeout(nullptr, static_cast<int>(std::lround(std::max(seconds, 0.0) * 1000)));
}

// Answers 60 when SDL cannot tell the display or its mode, or reports a rate of zero, so callers
// can divide by the result.
int GameWindow::refreshRate() const {
  constexpr int kUnknownRate = 60;
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(s_->window);
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) return kUnknownRate;
  return mode.refresh_rate;
}

void GameWindow::State::UpdateScreen() {
  PixelSize d = Drawable();
  Screen::SetResolution(d.width, d.height, fullscreen);
}

// Scales points to pixels, then flips y. In an 800x600 window with a 1600x1200 drawable, (100, 50)
// becomes (200, 1100).
Vector2 GameWindow::State::ToScreen(float x, float y) const {
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window, &ww, &wh);
  PixelSize d = Drawable();
  const float sx = static_cast<float>(d.width) / static_cast<float>(std::max(ww, 1));
  const float sy = static_cast<float>(d.height) / static_cast<float>(std::max(wh, 1));
  return {x * sx, static_cast<float>(d.height) - y * sy};
}

// Takes a device index, which is what both SDL_NumJoysticks and the device-added event deal in.
// SDL sends button events only for opened controllers, so the handle is kept until the destructor
// closes it.
void GameWindow::State::OpenController(int index) {
  if (!SDL_IsGameController(index)) return;
  if (SDL_GameController* c = SDL_GameControllerOpen(index)) controllers.push_back(c);
}

// A popup that is up takes every press, on-screen controls included.
bool GameWindow::State::TakesUiPress(Vector2 p) const {
  // With no graphic under the point the press is left to the touch controls or, for the mouse, to
  // looking around.
  return EventSystem::current().Raycast(p) && (Dialogs::current() || !touch->OwnsPress(p));
}

// Full screen is a borderless window over the whole display, moved and sized by the window
// itself: SDL's desktop full-screen mode leans on the window manager, and without one (a bare X
// server) SDL believed the window display-sized while it stayed as it was, so the picture showed
// the corner of a larger layout, and leaving kept the larger size. Moving and sizing a window
// works with or without a manager, and the drawable size that comes back is the real one.
void GameWindow::State::SetFullscreen(bool on) {
  if (on == fullscreen) return;
  SDL_Rect display{0, 0, 0, 0};
  if (on && SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &display) != 0) {
    Debug::LogWarning(std::string("full screen: the display's size is unknown: ") + SDL_GetError());
    return;
  }
  fullscreen = on;
  if (on) {
    SDL_GetWindowPosition(window, &windowed.x, &windowed.y);
    SDL_GetWindowSize(window, &windowed.w, &windowed.h);
    SDL_SetWindowBordered(window, SDL_FALSE);
    SDL_SetWindowPosition(window, display.x, display.y);
    SDL_SetWindowSize(window, display.w, display.h);
    SDL_RaiseWindow(window);
  } else {
    SDL_SetWindowBordered(window, SDL_TRUE);
    SDL_SetWindowSize(window, windowed.w, windowed.h);
    SDL_SetWindowPosition(window, windowed.x, windowed.y);
  }
  UpdateScreen();
}

void GameWindow::State::ApplyScreenRequests() {
  if (Screen::fullScreen() != fullscreen) SetFullscreen(Screen::fullScreen());
  if (Screen::vSync() != vsync) {
    vsync = Screen::vSync();
    SDL_GL_SetSwapInterval(vsync ? 1 : 0);
  }
}

void GameWindow::State::ApplyMouseLook() {
  const bool want = Cursor::lockState() == CursorLockMode::Locked && focused &&
                    (SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
  if (want == mouseLook) return;
  mouseLook = want;
  if (SDL_SetRelativeMouseMode(want ? SDL_TRUE : SDL_FALSE) != 0 && want)
    Debug::LogWarning(std::string("the mouse cannot be held for looking: ") + SDL_GetError());
  desktop->SetMouseLook(want);
  if (want) mouse = PointerOwner::None;
  if (!want && focused) {
    // The pointer comes back in the middle, where the eye already is; after a focus loss it is
    // the other window's, and stays where the player took it.
    int w = 1, h = 1;
    SDL_GetWindowSize(window, &w, &h);
    SDL_WarpMouseInWindow(window, w / 2, h / 2);
  }
}

// The game may ask at any time for the screen never to sleep; SDL has one switch for it.
void GameWindow::State::ApplySleepTimeout() {
  const bool neverSleep = Screen::sleepTimeout() == SleepTimeout::NeverSleep;
  // Both sides say whether sleep is blocked; when they agree there is nothing to switch, so SDL is
  // called only on a change.
  if (neverSleep == (SDL_IsScreenSaverEnabled() == SDL_FALSE)) return;
  if (neverSleep)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

// Focus and pause are reported separately: losing the focus does not pause the application,
// minimising does.
void GameWindow::State::HandleWindow(const SDL_WindowEvent& e) {
  switch (e.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      UpdateScreen();
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      focused = true;
      Engine::Current().SetApplicationFocus(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      focused = false;
      Engine::Current().SetApplicationFocus(false);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      Engine::Current().SetApplicationPause(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
      Engine::Current().SetApplicationPause(false);
      break;
    default:
      break;
  }
}

void GameWindow::State::HandleMouse(const SDL_Event& e) {
  if (mouseLook) return;  // the pointer is hidden: movement looks (DesktopInput), presses go nowhere
  EventSystem& events = EventSystem::current();
  constexpr long kMouseFinger = -1;
  if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT) {
    const Vector2 p = ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
    if (TakesUiPress(p)) {
      mouse = PointerOwner::Ui;
      events.PointerDown(p);
    } else if (touch->PointerDown(kMouseFinger, p)) {
      mouse = PointerOwner::Touch;
    } else {
      mouse = PointerOwner::Look;
      desktop->SetLookDrag(true);
      CapturePointerForLook(true);
    }
  } else if (e.type == SDL_MOUSEMOTION) {
    const Vector2 p = ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
    if (mouse == PointerOwner::Ui) events.PointerDrag(p);
    if (mouse == PointerOwner::Touch) touch->PointerMove(kMouseFinger, p);
  } else if (e.type == SDL_MOUSEBUTTONUP && e.button.button == SDL_BUTTON_LEFT) {
    const Vector2 p = ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
    if (mouse == PointerOwner::Ui) events.PointerUp(p);
    if (mouse == PointerOwner::Touch) touch->PointerUp(kMouseFinger);
    if (mouse == PointerOwner::Look) CapturePointerForLook(false);
    mouse = PointerOwner::None;
  }
}

void GameWindow::State::HandleFinger(const SDL_Event& e) {
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window, &ww, &wh);
  // SDL gives finger positions as fractions of the window, so they become points before ToScreen.
  // In the 800x600 window above, (0.5, 0.25) is point (400, 150) and pixel (800, 900).
  const Vector2 p = ToScreen(e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh));
  const auto id = static_cast<long>(e.tfinger.fingerId);
  EventSystem& events = EventSystem::current();
  if (e.type == SDL_FINGERDOWN) {
    Input::NoteTouch();
    // One finger at a time works the UI. While it is down, further fingers go to the touch
    // controls, even when they land on a button.
    if (uiFinger < 0 && TakesUiPress(p)) {
      uiFinger = e.tfinger.fingerId;
      events.PointerDown(p);
    } else {
      touch->PointerDown(id, p);
    }
  } else if (e.type == SDL_FINGERMOTION) {
    if (e.tfinger.fingerId == uiFinger)
      events.PointerDrag(p);
    else
      touch->PointerMove(id, p);
  } else if (e.type == SDL_FINGERUP) {
    if (e.tfinger.fingerId == uiFinger) {
      events.PointerUp(p);
      // Frees the UI for the next finger; without this no later touch could press a button.
      uiFinger = -1;
    } else {
      touch->PointerUp(id);
    }
  }
}

bool GameWindow::PollEvents() {
  State& s = *s_;
  bool open = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        open = false;
        break;
      case SDL_WINDOWEVENT:
        s.HandleWindow(e.window);
        s.ApplyMouseLook();  // a lost focus gives the pointer back before anything else is read
        break;
      case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) s.SetFullscreen(!s.fullscreen);
        if (e.key.keysym.sym == SDLK_ESCAPE && !e.key.repeat) EventSystem::current().Back();
        break;
      case SDL_CONTROLLERBUTTONDOWN:
        if (IsBackButton(e.cbutton.button)) EventSystem::current().Back();
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
      case SDL_MOUSEMOTION:
        s.HandleMouse(e);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION:
        s.HandleFinger(e);
        break;
      case SDL_CONTROLLERDEVICEADDED:
        s.OpenController(e.cdevice.which);
        break;
      default:
        break;
    }
    s.desktop->HandleEvent(e, s.Drawable().height);
  }
  s.ApplyScreenRequests();
  s.UpdateScreen();  // the UI lays out at the drawable's size whatever events the system sent
  s.ApplyMouseLook();
  s.desktop->SetBindings(Input::bindings());
  const PixelSize d = s.Drawable();
  s.touch->Refresh({static_cast<float>(d.width), static_cast<float>(d.height)});
  s.ApplySleepTimeout();
  return open;
}

void GameWindow::Render() {
  State& s = *s_;
  const PixelSize screen = s.Drawable();
  CollectDrawList(s.draws, CurrentSceneLighting());
  const QualityLevel& quality = QualitySettings::current();
  const PixelSize sceneSize = ScaledBy(SceneImageSize(screen, s.draws.camera.dynamicResolution), quality.sceneScale);
  // The UI is painted on the CPU first, so that a frame that would show what the last one showed
  // is not drawn again.
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  // The UI is laid out in the drawable's pixels; where a window's points are not pixels (a page
  // at a device pixel ratio, a scaled desktop) ImGui would draw it in points.
  ImGui::GetIO().DisplaySize = ImVec2(static_cast<float>(screen.width), static_cast<float>(screen.height));
  ImGui::GetIO().DisplayFramebufferScale = ImVec2(1, 1);
  ImGui::NewFrame();
  ImDrawList& dl = *ImGui::GetBackgroundDrawList();
  const Vector2 screenSize{static_cast<float>(screen.width), static_cast<float>(screen.height)};
  s.ui.Paint(dl, screenSize);
  ImGui::Render();
  if (!s.skipper.MustDraw(Signature(s.draws, *ImGui::GetDrawData(), screen, sceneSize))) return;

  s.scene.Resize(sceneSize, quality.antiAliasing);
  s.present.Resize(screen, 0);
  s.scene.Bind();
  s.world->Draw(s.draws, sceneSize, quality.shadows ? quality.shadowMapSize : 0, quality.fineDetail);
  if (quality.antiAliasing > 0) {
    // A multisampled image resolves at its own size before it can be stretched.
    s.resolve.Resize(sceneSize, 0);
    s.scene.BlitTo(s.resolve.framebuffer(), sceneSize, false);
    s.resolve.BlitTo(s.present.framebuffer(), screen, true);
  } else {
    s.scene.BlitTo(s.present.framebuffer(), screen, true);
  }
  s.present.Bind();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void GameWindow::Finish() { glFinish(); }

// Separate from Render, so a frame can be drawn and saved without being shown.
void GameWindow::Present() {
  State& s = *s_;
  const PixelSize screen = s.Drawable();
  // Framebuffer 0 is the window's own.
  s.present.BlitTo(0, screen, false);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  SDL_GL_SwapWindow(s.window);
}

bool GameWindow::SavePng(const std::filesystem::path& file) const {
  const PixelSize size = s_->present.size();
  // The image has no size until the first Render.
  if (size.width <= 0 || size.height <= 0) {
    Debug::LogError("no frame to save yet");
    return false;
  }
  std::vector<unsigned char> pixels(static_cast<size_t>(size.width) * static_cast<size_t>(size.height) * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, s_->present.framebuffer());
  // Rows are packed without padding, matching the buffer of exactly width x height x 4 bytes.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL's rows run bottom-up, PNG's top-down; the UI may have left alpha below 1.
  const int stride = size.width * 4;
  std::vector<unsigned char> flipped(pixels.size());
  // With a height of 3, output row 0 copies GL's row 2, row 1 stays, and row 2 copies row 0.
  for (int y = 0; y < size.height; ++y)
    std::copy_n(&pixels[static_cast<size_t>((size.height - 1 - y) * stride)], stride,
                &flipped[static_cast<size_t>(y * stride)]);
  // Alpha is every fourth byte from index 3; at 255 the picture is opaque, as it looks in the
  // window.
  for (size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
  if (!stbi_write_png(file.c_str(), size.width, size.height, 4, flipped.data(), stride)) {
    Debug::LogError("cannot write " + file.string());
    return false;
  }
  return true;
}
