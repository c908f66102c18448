// Cost of a hunter's detection, which runs every frame while it looks around or searches: one
// sphere overlap on the runner layer and a nearest-first pass over what it returns.
#include <benchmark/benchmark.h>

#include "ai/AI_Manager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/SphereCollider.h"

namespace {

void BM_DetectEnemy(benchmark::State& state) {
  Engine engine;
  const int characters = static_cast<int>(state.range(0));
  for (int i = 0; i < characters; ++i) {
    GameObject& body = GameObject::Create("runner");
    body.layer = Layer::Runner;
    body.transform().SetPosition({static_cast<float>(i % 8) - 4, 0, static_cast<float>(i / 8) - 4});
    body.AddComponent<SphereCollider>(0.4f);
  }
  GameObject& go = GameObject::Create("hunter");
  auto& hunter = go.AddComponent<AI_Manager>();
  hunter.isChaser = true;
  hunter.detectionRadius = 9;
  hunter.characterDetectionLayer = LayerMask::GetMask("Runner");
  engine.Step(1.0 / 60);
  for (auto _ : state) {
    hunter.DetectEnemy();
    benchmark::DoNotOptimize(hunter.currentEnemy.get());
  }
}
BENCHMARK(BM_DetectEnemy)->Arg(4)->Arg(16)->Arg(64);

}  // namespace
