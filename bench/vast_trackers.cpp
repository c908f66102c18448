// What a shown VAST ad with 5,000 Impression addresses that never answer costs a frame: the ad is
// loaded from a loopback server, shown in the first of 120 frames run with its trackers hanging; the longest
// frame (wall time of the engine's step) is the figure that matters, against a 50 ms budget.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "platform/ads/VastAdNetwork.h"
#include "platform/ads/VastSamples.h"
#include "platform/core/Engine.h"
#include "platform/net/HttpClient.h"
#include "platform/net/LoopbackServer.h"

namespace {
void ShownAdWithHangingTrackers(benchmark::State& state) {
  LoopbackServer server;
  server.Held("/hang", "");
  server.Serve("/vast/u.xml",
               VastWithImpressions(server.Url("/hang"), static_cast<int>(state.range(0)), server.Url("/image.png")),
               200, "application/xml");
  server.Serve("/image.png", SolidPng(4, 4), 200, "image/png");
  double longest = 0;
  for (auto _ : state) {
    Engine engine;
    auto owned = std::make_unique<VastAdNetwork>(server.Url("/vast/{unit}.xml"));
    VastAdNetwork& net = *owned;
    AdNetwork::Install(std::move(owned));
    net.Load(AdFormat::Interstitial, "u");
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!net.IsReady(AdFormat::Interstitial, "u") && std::chrono::steady_clock::now() < giveUp) {
      HttpClient::current().Wait(5);
      engine.Step(1.0 / 60.0);
    }
    for (int frame = 0; frame < 120; ++frame) {
      const auto start = std::chrono::steady_clock::now();
      if (frame == 0) net.Show(AdFormat::Interstitial, "u");  // as the game shows it, within a frame
      engine.Step(1.0 / 60.0);
      longest = std::max(longest,
                         std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    net.presenter().Close();
    engine.Step(1.0 / 60.0);
  }
  state.counters["longest_frame_ms"] = longest;
}
BENCHMARK(ShownAdWithHangingTrackers)->Arg(5000)->Iterations(3)->Unit(benchmark::kMillisecond);
}  // namespace
