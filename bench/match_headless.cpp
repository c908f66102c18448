// Whole headless matches with the autopilot, one per arena and role, as `quillfen --headless
// --match --autoplay` plays them. Figures: game seconds per wall second (target >= 1000) and the
// process's peak resident memory (target <= 64 MB).
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "app/HeadlessMatch.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "scenes/SceneList.h"

namespace {
// VmHWM of this process, in megabytes; 0 when /proc cannot be read.
double PeakResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

void BM_HeadlessMatch(benchmark::State& state) {
  MatchSettings settings;
  settings.arena = static_cast<int>(state.range(0));
  settings.role = static_cast<int>(state.range(1));
  settings.autoplay = true;
  double gameSeconds = 0, wallSeconds = 0;
  std::uint32_t seed = 1;
  for (auto _ : state) {
    Engine engine;
    engine.SetNeverPresenting();  // as `quillfen --headless --match` runs it
    RegisterGameScenes(engine.scenes());
    Random::InitState(seed++);
    const MatchSummary summary = PlayMatch(engine, settings);
    if (!summary.ended()) state.SkipWithError("the match showed no result");
    gameSeconds += summary.gameSeconds;
    wallSeconds += summary.wallMs / 1000.0;
  }
  state.counters["game_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
  state.counters["game_s_per_wall_s"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
  state.counters["peak_MB"] = PeakResidentMegabytes();
}

BENCHMARK(BM_HeadlessMatch)
    ->ArgNames({"arena", "role"})
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
}  // namespace
