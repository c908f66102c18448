// Cold start, without the splash's deliberate wait. ColdStartEngine: from engine creation through
// the start-up scene to the main menu's first frame, after which it takes presses (the item
// catalogue and deployment file are read once per process, so only the first iteration pays for
// them). ColdStartProcess: the whole binary from exec to the main menu's first frames and exit.
// Target: at most 300 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/EventSystem.h"
#include "scenes/SceneList.h"

namespace {

void ColdStartEngine(benchmark::State& state) {
  for (auto _ : state) {
    Engine engine;
    RegisterGameScenes(engine.scenes());
    SceneManager::LoadSceneAsync(0);
    engine.Step(1.0 / 60);
    SceneManager::LoadSceneAsync("MainMenu");
    engine.Step(1.0 / 60);
    engine.Step(1.0 / 60);  // the menu's first frame: Start, then it takes presses
    benchmark::DoNotOptimize(EventSystem::current().Raycast({640, 300}));
  }
}
BENCHMARK(ColdStartEngine)->Unit(benchmark::kMillisecond);

// The binary from exec to the main menu's first frames (loaded directly, so no splash wait), and
// exit. The binary sits in src/ of the same build folder as this benchmark.
void ColdStartProcess(benchmark::State& state) {
  const auto binary = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "src" / "quillfen";
  const std::string command = binary.string() + " --headless --memory-store --scene MainMenu --frames 2 > /dev/null";
  for (auto _ : state) benchmark::DoNotOptimize(std::system(command.c_str()));
}
BENCHMARK(ColdStartProcess)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
