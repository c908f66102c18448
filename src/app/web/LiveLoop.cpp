// The page's frames: the browser calls one per animation frame (and none while the tab is
// hidden), so there is no pacing and no waiting here. Nothing may block in a page, and the
// coroutines' tail calls rule out the unwinding a never-returning loop would need, so PlayLive
// keeps the game and hands the loop to the browser.
#include "app/LiveLoop.h"

#include <emscripten/emscripten.h>

#include <string>

#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

namespace {
// A page offers no quitting: the loop ends only at --seconds, or if the window goes.
void Stop(LiveGame& game) {
  emscripten_cancel_main_loop();
  emscripten_log(EM_LOG_CONSOLE, "quillfen: stopped at %.2f s of game time", Time::timeAsDouble());
  game.window.reset();
}

EM_JS(void, SetPageClocks, (double gameSeconds), {
  if (Module.firstFrameMs === undefined) Module.firstFrameMs = performance.now();
  Module.gameSeconds = gameSeconds;
});

// The page hears of the first frame shown (Module.firstFrameMs, on the page's clock), of the game
// time (Module.gameSeconds) and of every scene the game enters (a console line), for the browser
// tests and the budgets.
void TellThePage() {
  static std::string scene;
  SetPageClocks(Time::timeAsDouble());
  const std::string now = SceneManager::GetActiveScene().name;
  if (now == scene) return;
  scene = now;
  emscripten_log(EM_LOG_CONSOLE, "quillfen: scene %s", scene.c_str());
}

void Frame(void* arg) {
  LiveGame& game = *static_cast<LiveGame*>(arg);
  if (!game.window->PollEvents() || game.engine->quitRequested()) return Stop(game);
  const bool away = game.window->away();
  game.clock.SetHeld(away);
  if (!away) {
    game.engine->Frame();
    game.unsaved.Check(*game.engine);
    if (game.options.seconds && Time::timeAsDouble() >= *game.options.seconds) return Stop(game);
  }
  game.window->Render();
  game.window->Present();
  TellThePage();
}
}  // namespace

EM_JS(void, TellThePageFramesStarted, (), { Module.framesStarted = true; });

void PlayLive(std::unique_ptr<LiveGame> game) {
  emscripten_set_main_loop_arg(Frame, game.release(), 0, 0);
  TellThePageFramesStarted();
}
