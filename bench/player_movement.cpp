// Cost of the player's monkey per frame: the movement controller with its probes on a floor with
// a climbable wall, driven by scripted input in circles, at the match's 1/60 s frame step.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "player/TPMovementRB.h"
#include "scenes/templates/PlayerTemplates.h"

namespace {

void Box(const Vector3& at, const Vector3& size, int layer) {
  GameObject& go = GameObject::Create("box");
  go.layer = layer;
  go.transform().SetPosition(at);
  go.AddComponent<BoxCollider>(size);
}

void BM_PlayerFrame(benchmark::State& state) {
  Engine engine;
  auto input = std::make_shared<ScriptedInput>();
  Input::AddSource(input);
  Box({0, -0.5f, 0}, {60, 1, 60}, Layer::Ground);
  Box({0, 3, 6}, {20, 6, 1}, Layer::Wall);
  Instantiate(RunnerPlayerTemplate(), Vec3::zero, Quat::identity);
  engine.RunFor(0.5);
  double t = 0;
  for (auto _ : state) {
    t += 1.0 / 60;
    input->SetAxis("Horizontal", static_cast<float>(std::sin(t)));
    input->SetAxis("Vertical", static_cast<float>(std::cos(t)));
    if (static_cast<int>(t * 60) % 90 == 0) input->Tap(KeyCode::Space);
    engine.Step(1.0 / 60);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlayerFrame);

}  // namespace
