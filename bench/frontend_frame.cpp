// CPU time our own code spends on one window frame of a match at 1280x720: gathering the draws
// and painting the UI into ImGui's draw lists (BuildFrame, no GPU needed), and the whole Render
// with its GL submission in a hidden window (RenderFrame; needs a display, e.g. xvfb-run, and
// reports the main thread's CPU time, not the driver's rasterising threads).
#include <benchmark/benchmark.h>
#include <imgui.h>

#include "frontend/DrawList.h"
#include "frontend/FontGlyphs.h"
#include "frontend/GameWindow.h"
#include "frontend/UiPainter.h"
#include "game/PrefKeys.h"
#include "platform/core/Engine.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/ui/TextGlyphs.h"
#include "scenes/SceneList.h"

namespace {
// A runner's match ten seconds in, past the cut-scene.
void StartMatch(Engine& engine) {
  RegisterGameScenes(engine.scenes());
  engine.SetPrefs(std::make_unique<MemoryPrefStore>());
  Random::InitState(3);
  PlayerPrefs::SetInt(PrefKeys::Character, 0);
  PlayerPrefs::SetInt(PrefKeys::Env, 0);
  PlayerPrefs::SetInt(PrefKeys::Tutorial(0), 1);
  Screen::SetResolution(1280, 720, false);
  SceneManager::LoadSceneAsync("Controller");
  engine.RunFor(10);
}

void BuildFrame(benchmark::State& state) {
  Engine engine;
  ImGuiContext* ctx = ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // as the game window: no imgui.ini left in the working folder
  io.DisplaySize = {1280, 720};
  const UiFonts fonts = AddUiFonts(*io.Fonts);
  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
  TextGlyphs::current().builder = FontGlyphBuilder(fonts);
  StartMatch(engine);
  DrawList draws;
  UiPainter ui;
  size_t meshes = 0;
  for (auto _ : state) {
    ImGui::NewFrame();
    CollectDrawList(draws, SceneLighting{});
    ui.Paint(*ImGui::GetBackgroundDrawList(), {1280, 720});
    ImGui::Render();
    meshes = draws.opaque.size() + draws.transparent.size();
    benchmark::DoNotOptimize(ImGui::GetDrawData());
  }
  state.counters["meshes"] = static_cast<double>(meshes);
  TextGlyphs::current().builder = nullptr;
  ImGui::DestroyContext(ctx);
}
BENCHMARK(BuildFrame)->Unit(benchmark::kMillisecond);

void RenderFrame(benchmark::State& state) {
  Engine engine;
  std::string error;
  WindowOptions options;
  options.hidden = true;
  options.vsync = false;
  auto window = GameWindow::Open(options, error);
  if (!window) {
    state.SkipWithError(("no window: " + error).c_str());
    return;
  }
  StartMatch(engine);
  window->Render();  // uploads the meshes and textures once
  for (auto _ : state) window->Render();
}
BENCHMARK(RenderFrame)->Unit(benchmark::kMillisecond);
}  // namespace
