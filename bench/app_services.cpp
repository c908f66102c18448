// What the popups cost while nothing is up: the per-frame connectivity check, as the game makes
// it (the OS asked at most once a second) and as one question to the OS; and a whole frame of the
// start-up services on their own.
#include <benchmark/benchmark.h>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "scenes/AppServices.h"
#include "scenes/SceneList.h"

namespace {

void ReachabilityPerFrame(benchmark::State& state) {
  Engine engine;
  for (auto _ : state) benchmark::DoNotOptimize(Application::internetReachability());
}
BENCHMARK(ReachabilityPerFrame);

void ReachabilityFromTheOs(benchmark::State& state) {
  Engine engine;
  for (auto _ : state) {
    Application::SetReachabilityProbe({});  // forgets the last answer: the next call asks the OS
    benchmark::DoNotOptimize(Application::internetReachability());
  }
}
BENCHMARK(ReachabilityFromTheOs);

void ServicesFrame(benchmark::State& state) {
  Engine engine;
  RegisterGameScenes(engine.scenes());
  BuildAppServices();
  engine.RunFor(1);
  for (auto _ : state) engine.Step(1.0 / 60);
}
BENCHMARK(ServicesFrame);

}  // namespace
