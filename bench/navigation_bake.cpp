// Navmesh cost on an arena-like layout: 60 x 60 floor, walls round it, 32 boxes of 1.5..6 units
// and 4 ramps. A real Recast bake (the arena load budget is 100 ms; arenas ship with a stored bake
// and skip it, see bench_arena_load), a path query across it, and a frame of seven walking agents.
#include <benchmark/benchmark.h>

#include <random>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshBakeCache.h"
#include "platform/navigation/NavigationService.h"

namespace {
NavMeshGeometry ArenaLayout() {
  NavMeshGeometry g;
  g.AddBox({0, -0.5f, 0}, {60, 1, 60});
  for (float side : {-30.f, 30.f}) {
    g.AddBox({side, 2, 0}, {1, 4, 60});
    g.AddBox({0, 2, side}, {60, 4, 1});
  }
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> place(-25, 25), extent(1.5f, 6), tall(0.3f, 4);
  for (int i = 0; i < 32; ++i) {
    Vector3 size(extent(rng), tall(rng), extent(rng));
    g.AddBox({place(rng), size.y / 2, place(rng)}, size, Quat::Euler(0, place(rng) * 7, 0));
  }
  for (int i = 0; i < 4; ++i)  // 20 degree ramps up onto 2-unit platforms
    g.AddBox({-20.f + 12 * i, 1, 20}, {3, 0.3f, 6}, Quat::Euler(-20, 0, 0));
  return g;
}

void BM_BakeArena(benchmark::State& state) {
  Engine engine;
  NavMeshGeometry layout = ArenaLayout();
  auto& nav = engine.Service<NavigationService>();
  for (auto _ : state) {
    NavMeshBakeCache::Clear();  // time the bake itself, not a cache hit
    benchmark::DoNotOptimize(nav.Bake(layout));
  }
  state.counters["polygons"] = nav.polygonCount();
  state.counters["triangles"] = layout.triangleCount();
}
BENCHMARK(BM_BakeArena)->Unit(benchmark::kMillisecond);

void BM_PathAcrossArena(benchmark::State& state) {
  Engine engine;
  engine.Service<NavigationService>().Bake(ArenaLayout());
  NavMeshPath path;
  for (auto _ : state) {
    NavMesh::CalculatePath({-27, 0, -27}, {27, 0, 27}, NavMesh::AllAreas, path);
    benchmark::DoNotOptimize(path.corners().data());
  }
  state.counters["corners"] = static_cast<double>(path.corners().size());
}
BENCHMARK(BM_PathAcrossArena)->Unit(benchmark::kMicrosecond);

// Seven characters re-planning across the whole arena every frame (the worst case of chasing
// hunters, which re-plan each frame).
void BM_FrameWithSevenAgents(benchmark::State& state) {
  Engine engine;
  engine.Service<NavigationService>().Bake(ArenaLayout());
  std::vector<NavMeshAgent*> agents;
  for (int i = 0; i < 7; ++i) {
    GameObject& go = GameObject::Create("monkey");
    go.transform().SetPosition({-27.f + 2 * i, 0, -27});
    agents.push_back(&go.AddComponent<NavMeshAgent>());
  }
  bool there = false;
  for (auto _ : state) {
    there = !there;
    for (NavMeshAgent* agent : agents) agent->SetDestination(there ? Vector3(27, 0, 27) : Vector3(-27, 0, -27));
    engine.Step(1.0 / 60);
  }
}
BENCHMARK(BM_FrameWithSevenAgents)->Unit(benchmark::kMicrosecond);
}  // namespace
