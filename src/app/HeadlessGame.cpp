#include "app/HeadlessGame.h"

#include <ostream>
#include <random>

#include "app/HeadlessMatch.h"
#include "game/MatchTrace.h"
#include "platform/core/Engine.h"
#include "platform/prefs/DataFolder.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/PlayerStore.h"
#include "platform/startup/EngineServices.h"
#include "scenes/SceneList.h"

std::optional<std::uint32_t> SetUpHeadlessGame(Engine& engine, const AppOptions& options, DefaultStore store,
                                               std::ostream& err) {
  engine.SetNeverPresenting();  // no one sees these frames
  StartEngineServices(engine);
  RegisterGameScenes(engine.scenes());
  const bool onDisk =
      store == DefaultStore::DataFolder ? !options.memoryStore : options.dataDir && !options.memoryStore;
  engine.SetPrefs(onDisk ? OpenPlayerStore(ResolveDataFolder(options.dataDir)) : std::make_unique<MemoryPrefStore>());
  const std::uint32_t seed = options.seed ? *options.seed : std::random_device{}();
  Random::InitState(seed);
  if (options.trace) {
    if (!MatchTrace::Get().OpenFile(*options.trace)) {
      err << "quillfen: cannot write the trace to " << options.trace->string() << '\n';
      return std::nullopt;
    }
  }
  TraceScenesAndPrefs(engine);
  return seed;
}

bool ReportUnsavedProgress(const Engine& engine, std::ostream& err) {
  const std::string problem = engine.prefs().SaveProblem();
  if (problem.empty()) return false;
  err << "quillfen: progress could not be saved: " << problem << '\n';
  return true;
}
