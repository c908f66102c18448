#include "app/Window.h"

#include <iostream>
#include <random>

#include "app/HeadlessMatch.h"
#include "frontend/GameWindow.h"
#include "game/PrefKeys.h"
#include "platform/prefs/DataFolder.h"
#include "platform/core/Engine.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/SqlitePrefStore.h"
#include "platform/core/Time.h"
#include "platform/startup/EngineServices.h"
#include "scenes/SceneList.h"

namespace {
constexpr double kScreenshotFrameStep = 1.0 / 60.0;
constexpr double kDefaultScreenshotSeconds = 3;

enum class Outcome { Done, NoDisplay, Failed };

// The match the command line asks for goes into the store the way the menus would put it.
void StoreMatchChoice(const AppOptions& options) {
  if (options.role) PlayerPrefs::SetInt(PrefKeys::Character, *options.role);
  if (options.arena) PlayerPrefs::SetInt(PrefKeys::Env, *options.arena);
}

Outcome Play(const AppOptions& options, std::string& error) {
  const bool screenshot = options.screenshot.has_value();
  Engine engine(screenshot ? nullptr : std::make_unique<SteadyClock>());
  StartEngineServices(engine);
  RegisterGameScenes(engine.scenes());
  const std::string scene = options.scene.empty() ? engine.scenes().NameAt(0) : options.scene;
  if (engine.scenes().IndexOf(scene) < 0) {
    error = "unknown scene '" + scene + "'";
    return Outcome::Failed;
  }
  // A screenshot leaves the player's own data alone unless a data folder is named.
  engine.SetPrefs(screenshot && !options.dataDir ? std::make_unique<MemoryPrefStore>()
                                                  : OpenPrefStore(ResolveDataFolder(options.dataDir)));
  Random::InitState(options.seed ? *options.seed : std::random_device{}());
  StoreMatchChoice(options);

  WindowOptions windowOptions;
  windowOptions.hidden = screenshot;
  windowOptions.vsync = !screenshot;
  auto window = GameWindow::Open(windowOptions, error);
  if (!window) return Outcome::NoDisplay;
  SceneManager::LoadSceneAsync(scene);

  if (screenshot) {
    const double seconds = options.seconds.value_or(kDefaultScreenshotSeconds);
    const auto frames = static_cast<long>(std::llround(seconds / kScreenshotFrameStep));
    for (long i = 0; i < frames && !engine.quitRequested(); ++i) {
      window->PollEvents();
      engine.Step(kScreenshotFrameStep);
    }
    window->Render();
    if (!window->SavePng(*options.screenshot)) {
      error = "cannot write " + options.screenshot->string();
      return Outcome::Failed;
    }
    std::cout << "screenshot=" << options.screenshot->string() << " game_seconds=" << Time::timeAsDouble() << '\n';
    return Outcome::Done;
  }
  while (window->PollEvents() && !engine.quitRequested()) {
    engine.Frame();
    if (options.seconds && Time::timeAsDouble() >= *options.seconds) break;
    window->Render();
    window->Present();
  }
  return Outcome::Done;
}
}  // namespace

int RunWindow(const AppOptions& options) {
  std::string error;
  switch (Play(options, error)) {
    case Outcome::Done: return 0;
    case Outcome::Failed: std::cerr << "quillfen: " << error << '\n'; return 2;
    case Outcome::NoDisplay: break;
  }
  if (options.screenshot) {
    std::cerr << "quillfen: " << error << "; a screenshot needs a display (try xvfb-run)\n";
    return 1;
  }
  std::cerr << "quillfen: " << error << "; playing a headless autopilot match instead\n";
  AppOptions headless = options;
  headless.headless = true;
  headless.match = true;
  headless.autoplay = true;
  headless.narrate = true;
  headless.memoryStore = !options.dataDir;
  headless.scene.clear();
  return RunHeadlessMatch(headless, std::cout, std::cerr);
}
