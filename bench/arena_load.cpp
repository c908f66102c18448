// Cost of bringing up an arena: reading its file, baking its navmesh, loading its stored bake
// instead, and the whole build the arena scene does (file, objects with colliders, navmesh from
// the stored bake in assets/navmesh/, as a game run loads it). Target: the whole build in 100 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/navigation/NavMeshBakeCache.h"
#include "platform/navigation/NavMeshBakeFile.h"
#include "platform/navigation/NavigationService.h"
#include "scenes/arena/ArenaGeometry.h"
#include "scenes/arena/ArenaLoader.h"
#include "scenes/arena/ArenaSceneBuilder.h"

namespace {

void BM_ArenaFileLoad(benchmark::State& state) {
  Engine engine;
  for (auto _ : state) benchmark::DoNotOptimize(ArenaLoader::Load(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_ArenaFileLoad)->DenseRange(0, kArenaCount - 1)->Unit(benchmark::kMillisecond);

void BM_ArenaNavMeshBake(benchmark::State& state) {
  Engine engine;
  const ArenaData arena = *ArenaLoader::Load(static_cast<int>(state.range(0))).arena;
  const NavMeshGeometry geometry = NavGeometry(arena);
  auto& navigation = engine.Service<NavigationService>();
  for (auto _ : state) {
    NavMeshBakeCache::Clear();  // time the bake itself, not a cache hit
    benchmark::DoNotOptimize(navigation.Bake(geometry));
  }
}
BENCHMARK(BM_ArenaNavMeshBake)->DenseRange(0, kArenaCount - 1)->Unit(benchmark::kMillisecond);

// The stored bake that arena loads read in place of the bake above: file read and checks, then
// Detour's load.
void BM_ArenaNavMeshLoad(benchmark::State& state) {
  Engine engine;
  const int index = static_cast<int>(state.range(0));
  const NavMeshGeometry geometry = NavGeometry(*ArenaLoader::Load(index).arena);
  const std::string name = NavMeshBakeFile::ResourceName(ArenaSceneName(index));
  auto& navigation = engine.Service<NavigationService>();
  for (auto _ : state) {
    NavMeshBakeCache::Clear();  // time the load, not a cache hit
    benchmark::DoNotOptimize(navigation.Bake(geometry, {}, Resources::Load(name).value_or(""), name));
  }
}
BENCHMARK(BM_ArenaNavMeshLoad)->DenseRange(0, kArenaCount - 1)->Unit(benchmark::kMillisecond);

// A fresh engine per build, as a scene load starts from an empty arena; its teardown is not timed.
// The bake cache is emptied first, so this is an arena's first load in a process: its navmesh
// comes from the stored bake (a stale one would be baked, with a warning).
void BM_ArenaSceneBuild(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    NavMeshBakeCache::Clear();
    auto engine = std::make_unique<Engine>();
    state.ResumeTiming();
    benchmark::DoNotOptimize(BuildArenaScene(static_cast<int>(state.range(0))));
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ArenaSceneBuild)->DenseRange(0, kArenaCount - 1)->Unit(benchmark::kMillisecond);

}  // namespace
