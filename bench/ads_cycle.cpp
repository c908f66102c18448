// The house network's cost to the game: one load-show-close cycle of each full-screen format
// (the load's own latency set to zero, so only our work is timed), and what a shown banner adds
// to a frame (the engine's frame plus painting the UI into ImGui's draw lists), against the same
// frame without it.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include "UiPaintContext.h"
#include "frontend/UiPainter.h"
#include "platform/ads/HouseAdNetwork.h"
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"

namespace {
HouseAdNetwork& InstallHouse() {
  auto owned = std::make_unique<HouseAdNetwork>(HouseAdNetwork::LoadCatalogue());
  HouseAdNetwork& net = *owned;
  net.loadSeconds = 0;
  AdNetwork::Install(std::move(owned));
  return net;
}

void FullScreenCycle(benchmark::State& state) {
  const auto format = static_cast<AdFormat>(state.range(0));
  Engine engine;
  HouseAdNetwork& net = InstallHouse();
  for (auto _ : state) {
    net.Load(format, "unit");
    engine.Step(1.0 / 60.0);  // loaded
    net.Show(format, "unit");
    engine.Step(1.0 / 60.0);  // displayed
    net.presenter().Close();
    engine.Step(1.0 / 60.0);  // hidden, and the overlay destroyed
  }
  state.SetLabel(std::string(AdFormatName(format)));
}
BENCHMARK(FullScreenCycle)
    ->Arg(static_cast<int>(AdFormat::Interstitial))
    ->Arg(static_cast<int>(AdFormat::Rewarded))
    ->Arg(static_cast<int>(AdFormat::AppOpen))
    ->Unit(benchmark::kMicrosecond);

// Arg 1: with the banner shown; 0: the same frame without it.
void BannerFrame(benchmark::State& state) {
  Engine engine;
  UiPaintContext paint({1280, 720});
  Screen::SetResolution(1280, 720, false);
  HouseAdNetwork& net = InstallHouse();
  if (state.range(0)) {
    net.CreateView(AdFormat::Banner, "banner", AdViewPosition::TopCenter);
    net.ShowView(AdFormat::Banner, "banner");
  }
  engine.Step(1.0 / 60.0);
  UiPainter ui;
  for (auto _ : state) {
    engine.Step(1.0 / 60.0);
    ImGui::NewFrame();
    ui.Paint(*ImGui::GetBackgroundDrawList(), {1280, 720});
    ImGui::Render();
    benchmark::DoNotOptimize(ImGui::GetDrawData());
  }
  state.SetLabel(state.range(0) ? "banner shown" : "no banner");
}
BENCHMARK(BannerFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
}  // namespace
