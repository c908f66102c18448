// F11 in a real window on a bare X server (Xvfb without a window manager), where SDL's own
// desktop full screen believed the window display-sized while it stayed as it was and a second
// F11 kept the larger size. The test runs itself again under xvfb-run on a 1920 x 1080 screen.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "Screenshot.h"
#include "frontend/GameWindow.h"
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/startup/EngineServices.h"

namespace {
constexpr const char* kInWindow = "QUILLFEN_FULLSCREEN_TEST_IN_WINDOW";

void PressF11() {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_F11;
  SDL_PushEvent(&e);
}

// Handles the window's events until it is `want` big or a few seconds of the X server's replies
// have passed; whether it got there.
bool SettlesAt(GameWindow& window, PixelSize want) {
  for (int i = 0; i < 100; ++i) {
    if (!window.PollEvents()) return false;
    if (window.size() == want && Screen::width() == want.width && Screen::height() == want.height) return true;
    window.WaitForEvent(0.03);
  }
  return false;
}

void TwoF11sInAWindow() {
  Engine engine;
  StartEngineServices(engine);
  WindowOptions options;
  options.vsync = false;
  std::string error;
  auto window = GameWindow::Open(options, error);
  ASSERT_TRUE(window) << error;
  ASSERT_TRUE(SettlesAt(*window, {1280, 720}));
  PressF11();
  EXPECT_TRUE(SettlesAt(*window, {1920, 1080})) << "full screen covers the display";
  EXPECT_TRUE(Screen::fullScreen());
  PressF11();
  EXPECT_TRUE(SettlesAt(*window, {1280, 720})) << "the second F11 brings the window back";
  EXPECT_FALSE(Screen::fullScreen());
}

TEST(FullscreenWindowTest, F11TwiceOnABareXServerComesBackToTheWindow) {
  if (std::getenv(kInWindow)) {
    TwoF11sInAWindow();
    return;
  }
  const auto xvfb = screenshot::XvfbRun();
  if (!xvfb) GTEST_SKIP() << "xvfb-run is not installed; install xvfb to run the window test";
  const std::string self = std::filesystem::canonical("/proc/self/exe").string();
  const int code = screenshot::Spawn({xvfb->string(), "-a", "-s", "-screen 0 1920x1080x24", self,
                                      "--gtest_filter=FullscreenWindowTest.F11TwiceOnABareXServerComesBackToTheWindow"},
                                     {std::string(kInWindow) + "=1", "LIBGL_ALWAYS_SOFTWARE=1", "SDL_AUDIODRIVER=dummy",
                                      "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1"});
  EXPECT_EQ(code, 0) << "the test in the window failed (its output is above)";
}
}  // namespace
