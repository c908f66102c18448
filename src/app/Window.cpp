#include "app/Window.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <random>

#include "app/AdPreview.h"
#include "app/ButtonPresses.h"
#include "app/CommandLine.h"
#include "app/HeadlessMatch.h"
#include "app/LiveLoop.h"
#include "frontend/GameWindow.h"
#include "game/PrefKeys.h"
#include "match/GameController.h"
#include "menus/ControlSettings.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/prefs/DataFolder.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PlayerStore.h"
#include "platform/reminders/Reminders.h"
#include "platform/render/QualitySettings.h"
#include "platform/startup/EngineServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "scenes/AppServices.h"
#include "scenes/SceneList.h"

namespace {
constexpr double kScreenshotFrameStep = 1.0 / 60.0;
constexpr double kDefaultScreenshotSeconds = 3;
constexpr double kShowBeforeShot = 0.5;  // seconds: time for a pressed screen to open or a scene to load

enum class Outcome { Done, NoDisplay, Failed };

// A result panel comes the way a match ends: the clock runs out with the player's side a point
// ahead ("WinPanel") or behind ("LosePanel"). False when `name` is neither or no match is on.
bool EndMatchFor(const std::string& name) {
  GameController* game = GameController::instance.get();
  if (!game || (name != "WinPanel" && name != "LosePanel")) return false;
  const bool win = name == "WinPanel";
  ++(game->playerIsChaser == win ? game->chaserScore : game->runnerScore);
  game->TimerEnd();
  return true;
}

// Ends the match for a result panel, presses the active button named `name`, or else shows the
// object of that name (a hidden panel), so a screenshot can catch a screen only a press or an
// event opens.
void Show(const std::string& name) {
  if (EndMatchFor(name)) return;
  for (Button* b : FindObjectsOfType<Button>())
    if (b->gameObject().name == name && b->IsInteractable()) {
      b->onClick.Invoke();
      return;
    }
  for (RectTransform* rt : FindObjectsOfType<RectTransform>(true))
    if (rt->gameObject().name == name) {
      rt->gameObject().SetActive(true);
      return;
    }
  std::cerr << "quillfen: nothing named '" << name << "' to show\n";
}

// The match the command line asks for goes into the store the way the menus would put it.
void StoreMatchChoice(const AppOptions& options) {
  if (options.role) PlayerPrefs::SetInt(PrefKeys::Character, *options.role);
  if (options.arena) PlayerPrefs::SetInt(PrefKeys::Env, *options.arena);
}

Outcome Play(const AppOptions& options, std::string& error) {
  const bool screenshot = options.screenshot.has_value();
  auto liveClock = screenshot ? nullptr : std::make_unique<HoldableClock>(std::make_unique<SteadyClock>());
  HoldableClock* clock = liveClock.get();
  auto ownEngine = std::make_unique<Engine>(std::move(liveClock));
  Engine& engine = *ownEngine;
  StartEngineServices(engine);
  ApplyOfflineOption(options);
  RegisterGameScenes(engine.scenes());
  const std::string scene = options.scene.empty() ? engine.scenes().NameAt(0) : options.scene;
  if (engine.scenes().IndexOf(scene) < 0) {
    error = "unknown scene '" + scene + "'";
    return Outcome::Failed;
  }
  // A screenshot leaves the player's own data alone unless a data folder is named.
  engine.SetPrefs(screenshot && !options.dataDir ? std::make_unique<MemoryPrefStore>()
                                                 : OpenPlayerStore(ResolveDataFolder(options.dataDir)));
  Random::InitState(options.seed ? *options.seed : std::random_device{}());
  StoreMatchChoice(options);
  // A player's session reminds through the desktop; a screenshot is nobody's session.
  if (!screenshot) Reminders::SetBackends(Reminders::DesktopBackends());

  WindowOptions windowOptions;
  windowOptions.hidden = screenshot;
  windowOptions.vsync = !screenshot;
  if (options.windowWidth) windowOptions.width = *options.windowWidth;
  if (options.windowHeight) windowOptions.height = *options.windowHeight;
  auto window = GameWindow::Open(windowOptions, error);
  if (!window) return Outcome::NoDisplay;
  // A run that starts past the start-up scene finds its services (the ads among them) all the same.
  if (scene != engine.scenes().NameAt(0)) BuildAppServices();
  // It also draws at the player's stored quality, which the main menu would have applied.
  if (scene != engine.scenes().NameAt(0) && PlayerPrefs::HasKey(PrefKeys::GraphicsSetting))
    QualitySettings::SetQualityLevel(PlayerPrefs::GetInt(PrefKeys::GraphicsSetting));
  // A player's own look, keys and window; a screenshot keeps the defaults and its hidden window.
  if (!screenshot) ControlSettings::Load().Apply();
  SceneManager::LoadSceneAsync(scene);
  if (!options.presses.empty()) StartButtonPresses(options.presses);
  if (!options.showAds.empty()) StartAdPreview(options.showAds, scene == engine.scenes().NameAt(0));
  UnsavedProgressNotice unsaved;

  if (screenshot) {
    const double seconds = options.seconds.value_or(kDefaultScreenshotSeconds);
    const auto frames = static_cast<long>(std::llround(seconds / kScreenshotFrameStep));
    const long showAt = options.showAt ? std::lround(*options.showAt / kScreenshotFrameStep)
                                       : std::max(0L, frames - std::lround(kShowBeforeShot / kScreenshotFrameStep));
    for (long i = 0; i < frames && !engine.quitRequested(); ++i) {
      if (i == showAt && !options.show.empty()) Show(options.show);
      window->PollEvents();
      engine.Step(kScreenshotFrameStep);
      unsaved.Check(engine);
    }
    window->Render();
    if (!window->SavePng(*options.screenshot)) {
      error = "cannot write " + options.screenshot->string();
      return Outcome::Failed;
    }
    std::cout << "screenshot=" << options.screenshot->string() << " game_seconds=" << Time::timeAsDouble() << '\n';
    return Outcome::Done;
  }
  PlayLive(std::make_unique<LiveGame>(LiveGame{std::move(ownEngine), *clock, std::move(window), options, unsaved}));
  return Outcome::Done;
}
}  // namespace

int RunWindow(const AppOptions& options) {
  std::string error;
  switch (Play(options, error)) {
    case Outcome::Done:
      return 0;
    case Outcome::Failed:
      std::cerr << "quillfen: " << error << '\n';
      return 2;
    case Outcome::NoDisplay:
      break;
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
