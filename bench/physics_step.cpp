// Cost of the physics seam in a match-sized world: one fixed step with seven characters on an
// arena of a ground box and 40 static boxes, the detection queries a character makes, and the
// camera's sphere sweep.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {
// Drives a character as the controllers do: a set velocity for dynamic bodies, a moved
// transform for kinematic ones, around a circle.
class Walker : public Behaviour {
 public:
  float phase = 0;
  void FixedUpdate() override {
    phase += 0.02f;
    Vector3 dir(std::cos(phase), 0, std::sin(phase));
    auto* rb = GetComponent<Rigidbody>();
    if (rb->isKinematic())
      transform().SetPosition(transform().position() + dir * 0.08f);
    else
      rb->SetVelocity(Vector3(dir.x * 4, rb->velocity().y, dir.z * 4));
  }
};

void BuildArena() {
  GameObject& ground = GameObject::Create("ground");
  ground.layer = Layer::Ground;
  ground.transform().SetPosition(Vector3(0, -0.5f, 0));
  ground.AddComponent<BoxCollider>(Vector3(60, 1, 60));
  for (int i = 0; i < 40; ++i) {
    GameObject& box = GameObject::Create("block");
    box.layer = i % 3 == 0 ? Layer::Wall : Layer::Ground;
    float a = i * 0.7f, r = 8.f + static_cast<float>(i % 5) * 4.f;
    box.transform().SetPosition(Vector3(std::cos(a) * r, 1, std::sin(a) * r));
    box.AddComponent<BoxCollider>(Vector3(2, 2 + static_cast<float>(i % 4), 2));
  }
  for (int i = 0; i < 7; ++i) {
    GameObject& monkey = GameObject::Create("monkey");
    monkey.layer = i < 4 ? Layer::Runner : Layer::Hunter;
    monkey.transform().SetPosition(Vector3(static_cast<float>(i) * 3 - 9, 0.05f, 0));
    monkey.AddComponent<CapsuleCollider>(0.3f, 1.2f, Vector3(0, 0.6f, 0));
    auto& rb = monkey.AddComponent<Rigidbody>();
    rb.SetFreezeRotation(true);
    rb.SetIsKinematic(i % 2 == 1);
    GameObject& reach = GameObject::Create("reach");
    reach.layer = Layer::Trigger;
    reach.transform().SetParent(&monkey.transform(), false);
    reach.transform().SetLocalPosition(Vector3(0, 0.6f, 0));
    reach.AddComponent<SphereCollider>(0.6f).SetIsTrigger(true);
    monkey.AddComponent<Walker>().phase = static_cast<float>(i);
  }
}

void BM_FixedStepSevenCharacters(benchmark::State& state) {
  Engine engine;
  BuildArena();
  engine.RunFor(1.0, 0.02);                // settle onto the ground
  for (auto _ : state) engine.Step(0.02);  // one frame = one fixed step
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FixedStepSevenCharacters)->Unit(benchmark::kMicrosecond);

void BM_OverlapSphereAndRaycast(benchmark::State& state) {
  Engine engine;
  BuildArena();
  engine.RunFor(1.0, 0.02);
  const int runners = LayerMask::GetMask("Runner");
  const int walls = LayerMask::GetMask("Wall");
  float a = 0;
  for (auto _ : state) {
    a += 0.1f;
    Vector3 from(std::cos(a) * 5, 0.6f, std::sin(a) * 5);
    auto found = Physics::OverlapSphere(from, 8.f, runners);
    RaycastHit hit;
    bool wall = Physics::Raycast(from, Vector3(std::sin(a), 0, std::cos(a)), hit, 20.f, walls);
    benchmark::DoNotOptimize(found.data());
    benchmark::DoNotOptimize(wall);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OverlapSphereAndRaycast)->Unit(benchmark::kMicrosecond);

// The orbit camera's sweep: a 0.25-unit sphere 4 units back from inside a character's capsule,
// against the walls, the ground and the monkeys (a frame squeezed by a wall makes up to eight).
void BM_CameraSphereCast(benchmark::State& state) {
  Engine engine;
  BuildArena();
  engine.RunFor(1.0, 0.02);
  const int solid = LayerMask::GetMask("Default", "Ground", "Wall", "Runner", "Hunter");
  float a = 0;
  for (auto _ : state) {
    a += 0.1f;
    const Vector3 from(-9, 1.0f, 0);  // where the monkeys walk
    RaycastHit hit;
    bool any = Physics::SphereCast(from, 0.25f, Vector3(std::sin(a), 0.4f, std::cos(a)), hit, 4.f, solid,
                                   QueryTriggerInteraction::Ignore);
    benchmark::DoNotOptimize(any);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CameraSphereCast)->Unit(benchmark::kMicrosecond);
}  // namespace
