// CPU time our own code spends on one window frame of a match at 1280x720 and 1920x1080:
// gathering the draws and painting the UI into ImGui's draw lists (BuildFrame, no GPU needed),
// and the whole Render with its GL submission in a hidden window (RenderFrame; needs a display,
// e.g. xvfb-run, and reports the main thread's CPU time, not the driver's rasterising threads).
// WholeFrame is a whole frame as a player waits for it on the wall clock: the match stepped one
// frame (untimed), rendered at a quality level (0 Low, 2 High) and finished by the GL, which
// under xvfb-run is Mesa's llvmpipe unless a GPU is there (LP_NUM_THREADS sets its cores).
// Every timed frame shows a moved match, so none is skipped as unchanged.
// Counters: the world's draw calls (lit meshes plus their shadow-map pass) and triangles.
// MatchStep is the engine's share of the same frame, the game with (1) and without (0) the look
// that only shown frames compute: the animators, arm rigs and hand placement.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <map>

#include "UiPaintContext.h"
#include "frontend/DrawList.h"
#include "frontend/GameWindow.h"
#include "frontend/MeshGeometry.h"
#include "frontend/UiPainter.h"
#include "game/PrefKeys.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/QualitySettings.h"
#include "platform/ui/TextGlyphs.h"
#include "scenes/SceneList.h"

namespace {
// A runner's match ten seconds in, past the cut-scene.
void StartMatch(Engine& engine, int width, int height) {
  RegisterGameScenes(engine.scenes());
  engine.SetPrefs(std::make_unique<MemoryPrefStore>());
  Random::InitState(3);
  PlayerPrefs::SetInt(PrefKeys::Character, 0);
  PlayerPrefs::SetInt(PrefKeys::Env, 0);
  PlayerPrefs::SetInt(PrefKeys::Tutorial(0), 1);
  Screen::SetResolution(width, height, false);
  SceneManager::LoadSceneAsync("Controller");
  engine.RunFor(10);
}

// The world's share of a frame: one draw per mesh and one more per shadow caster.
void CountWorld(benchmark::State& state) {
  DrawList draws;
  CollectDrawList(draws, SceneLighting{});
  std::map<const Mesh*, double> triangles;
  double calls = 0, tris = 0;
  for (const auto* list : {&draws.opaque, &draws.transparent})
    for (const MeshDraw& d : *list) {
      auto [it, fresh] = triangles.try_emplace(d.mesh, 0);
      if (fresh) it->second = static_cast<double>(BuildMeshGeometry(*d.mesh).indices.size() / 3);
      calls += d.castShadows ? 2 : 1;
      tris += it->second;
    }
  state.counters["draw_calls"] = calls;
  state.counters["triangles"] = tris;
}

void BuildFrame(benchmark::State& state) {
  Engine engine;
  const auto width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  UiPaintContext paint({static_cast<float>(width), static_cast<float>(height)});
  StartMatch(engine, width, height);
  DrawList draws;
  UiPainter ui;
  size_t meshes = 0;
  for (auto _ : state) {
    ImGui::NewFrame();
    CollectDrawList(draws, SceneLighting{});
    ui.Paint(*ImGui::GetBackgroundDrawList(), {width, height});
    ImGui::Render();
    meshes = draws.opaque.size() + draws.transparent.size();
    benchmark::DoNotOptimize(ImGui::GetDrawData());
  }
  state.counters["meshes"] = static_cast<double>(meshes);
  CountWorld(state);
}
BENCHMARK(BuildFrame)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

void MatchStep(benchmark::State& state) {
  Engine engine;
  StartMatch(engine, 1920, 1080);
  engine.SetPresenting(state.range(0) != 0);
  for (auto _ : state) engine.Step(1.0 / 60);
}
// Ten seconds of play: the match must still be on.
BENCHMARK(MatchStep)->Arg(0)->Arg(1)->Iterations(600)->Unit(benchmark::kMillisecond);

std::unique_ptr<GameWindow> OpenHidden(benchmark::State& state) {
  std::string error;
  WindowOptions options;
  options.hidden = true;
  options.vsync = false;
  options.width = static_cast<int>(state.range(0));
  options.height = static_cast<int>(state.range(1));
  auto window = GameWindow::Open(options, error);
  if (!window) state.SkipWithError(("no window: " + error).c_str());
  return window;
}

// One frame of the match between timed frames, so that each shows something new.
void StepUntimed(benchmark::State& state, Engine& engine) {
  state.PauseTiming();
  engine.Step(1.0 / 60);
  state.ResumeTiming();
}

void RenderFrame(benchmark::State& state) {
  Engine engine;
  auto window = OpenHidden(state);
  if (!window) return;
  StartMatch(engine, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  window->Render();  // uploads the meshes and textures once
  for (auto _ : state) {
    StepUntimed(state, engine);
    window->Render();
  }
  CountWorld(state);
}
BENCHMARK(RenderFrame)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

void WholeFrame(benchmark::State& state) {
  Engine engine;
  auto window = OpenHidden(state);
  if (!window) return;
  StartMatch(engine, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  QualitySettings::SetQualityLevel(static_cast<int>(state.range(2)));
  window->Render();
  window->Finish();
  for (auto _ : state) {
    StepUntimed(state, engine);
    window->Render();
    window->Finish();
  }
  CountWorld(state);
}
BENCHMARK(WholeFrame)
    ->ArgNames({"w", "h", "quality"})
    ->Args({1280, 720, 0})
    ->Args({1280, 720, 2})
    ->Args({1920, 1080, 0})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
}  // namespace
