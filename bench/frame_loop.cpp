// Cost of the engine's frame loop: per frame with many behaviours, and per started routine.
#include <benchmark/benchmark.h>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"

namespace {
class Spinner : public Behaviour {
 public:
  float angle = 0;
  void Update() override { angle += 1.f; }
  void FixedUpdate() override { angle *= 0.999f; }
};

class Waiter : public Behaviour {
 public:
  Routine Wait() { co_await WaitForSeconds(0.01f); }
};

void BM_FrameWithBehaviours(benchmark::State& state) {
  Engine engine;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) GameObject::Create("spinner").AddComponent<Spinner>();
  engine.Step(1.0 / 60);  // first frame runs Start
  for (auto _ : state) engine.Step(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithBehaviours)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_StartedRoutine(benchmark::State& state) {
  Engine engine;
  auto& waiter = GameObject::Create("waiter").AddComponent<Waiter>();
  int started = 0;
  for (auto _ : state) {
    waiter.StartCoroutine(waiter.Wait());
    if (++started % 64 == 0) engine.Step(0.02);  // resume and retire the batch
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StartedRoutine);
}  // namespace
