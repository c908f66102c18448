#include "app/LiveLoop.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <thread>

#include "frontend/FramePacer.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/reminders/Reminders.h"
#include "platform/reminders/ServiceManagerReminders.h"

namespace {
constexpr double kAwayRedrawSeconds = 0.1;  // how often a visible window redraws while the player is away

// Application::targetFrameRate when the game set one, else the display's own rate.
double FrameCap(const GameWindow& window) {
  const int target = Application::targetFrameRate();
  return target > 0 ? target : window.refreshRate();
}

// The player quit (a closed window, SIGTERM): that is leaving as a focus loss is, so the game's
// goodbye (the reminder it sets) runs if the window still had the focus, and reminders that would
// die with the process go to the service manager or are reported as lost. Then the store is closed
// and the process leaves at once.
// Taking the world down piece by piece first cost a tenth of a second and more: SDL's audio
// thread waits out two buffers (and a sound server's drain) before it joins, and every object,
// GL resource and physics body is freed for nothing. Every write is committed when made, so
// nothing is lost.
[[noreturn]] void QuitNow(Engine& engine, const GameWindow& window) {
  if (!window.away()) engine.SetApplicationFocus(false);
  Reminders::Closing(ServiceManagerReminders::Available() ? std::make_unique<ServiceManagerReminders>() : nullptr);
  engine.SetPrefs(std::make_unique<MemoryPrefStore>());
  std::cout.flush();
  std::fflush(nullptr);
  std::_Exit(0);
}

}  // namespace

// At most FrameCap frames per second; while the player is away the window only waits for events.
void PlayLive(std::unique_ptr<LiveGame> game) {
  Engine& engine = *game->engine;
  GameWindow& window = *game->window;
  const SteadyClock wall;
  FramePacer pacer;
  while (window.PollEvents() && !engine.quitRequested()) {
    const bool away = window.away();
    game->clock.SetHeld(away);
    if (away) {
      if (window.visible()) {
        window.Render();
        window.Present();
      }
      window.WaitForEvent(kAwayRedrawSeconds);
      continue;
    }
    engine.Frame();
    game->unsaved.Check(engine);
    if (game->options.seconds && Time::timeAsDouble() >= *game->options.seconds) return;
    window.Render();
    window.Present();
    pacer.SetRate(FrameCap(window));
    std::this_thread::sleep_for(std::chrono::duration<double>(pacer.WaitBeforeNextFrame(wall.Now())));
  }
  QuitNow(engine, window);
}
