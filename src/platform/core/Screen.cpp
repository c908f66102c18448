/*
 * Keeps one ScreenState per engine and looks it up through the current engine on every call, so a
 * getter returns what the last setter stored on that engine. Setters only record values and do not
 * touch a window themselves. Size and dpi are guarded against unusable input, while orientation,
 * vertical sync and sleep timeout are stored as given.
 */
#include "platform/core/Screen.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace {
struct ScreenState {
  int width = Screen::kDefaultWidth;
  int height = Screen::kDefaultHeight;
  bool fullScreen = false;
  bool vSync = true;
  float dpi = Screen::kDefaultDpi;
  ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
  int sleepTimeout = SleepTimeout::SystemSetting;
};

ScreenState& State() { return Engine::Current().Service<ScreenState>(); }
}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }
bool Screen::fullScreen() { return State().fullScreen; }

void Screen::SetResolution(int width, int height, bool fullScreen) {
  auto& s = State();
  s.width = std::max(1, width);
  s.height = std::max(1, height);
  s.fullScreen = fullScreen;
}

bool Screen::vSync() { return State().vSync; }
void Screen::SetVSync(bool on) { State().vSync = on; }

float Screen::dpi() { return State().dpi; }
void Screen::SetDpi(float dpi) {
  // NaN fails this comparison too, so it also keeps the old value.
  if (dpi > 0) State().dpi = dpi;
}

ScreenOrientation Screen::orientation() { return State().orientation; }
void Screen::SetOrientation(ScreenOrientation orientation) { State().orientation = orientation; }

int Screen::sleepTimeout() { return State().sleepTimeout; }
void Screen::SetSleepTimeout(int timeout) { State().sleepTimeout = timeout; }
