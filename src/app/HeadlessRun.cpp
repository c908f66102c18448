/*
 * Runs a chosen scene for a fixed number of frames and reports how far it got. The scene name is
 * checked against the engine's registry before loading, then the frame budget is settled from the
 * options and the engine is stepped until the budget is spent or the game quits.
 */
#include "app/HeadlessRun.h"

#include <chrono>
#include <cmath>
#include <iomanip>
#include <ostream>

#include "app/HeadlessGame.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

namespace {
std::string SceneNames(const SceneRegistry& scenes) {
  std::string names;
  for (int i = 0; i < scenes.count(); ++i) names += (i ? ", " : "") + scenes.NameAt(i);
  return names;
}
}  // namespace

int RunHeadless(const AppOptions& options, std::ostream& out, std::ostream& err) {
  Engine engine;
  const auto seed = SetUpHeadlessGame(engine, options, DefaultStore::DataFolder, err);
  if (!seed) return 2;
  const std::string scene = options.scene.empty() ? engine.scenes().NameAt(0) : options.scene;
  if (engine.scenes().IndexOf(scene) < 0) {
    err << "quillfen: unknown scene '" << scene << "'; the scenes are " << SceneNames(engine.scenes()) << '\n';
    return 2;
  }
  SceneManager::LoadSceneAsync(scene);

  // A frame count wins over seconds. Seconds are rounded to the nearest frame, not cut off, so 2.5
  // s gives 150 frames and 0.01 s (0.6 of a frame) gives 1.
  const std::uint64_t frames = options.frames ? *options.frames
                               : options.seconds
                                   ? static_cast<std::uint64_t>(std::llround(*options.seconds / kHeadlessFrameStep))
                                   : kDefaultHeadlessFrames;
  const auto wallStart = std::chrono::steady_clock::now();
  std::uint64_t ran = 0;
  // ran is declared outside the loop because the summary reports the frames really played, fewer
  // than asked after an early quit.
  for (; ran < frames && !engine.quitRequested(); ++ran) engine.Step(kHeadlessFrameStep);
  const double wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();

  out << "scene=" << SceneManager::GetActiveScene().name << " frames=" << ran << std::fixed << std::setprecision(3)
      << " game_seconds=" << Time::timeAsDouble() << " wall_ms=" << wallMs << " seed=" << *seed << '\n';
  return HeadlessExitCode(engine, options, err);
}
