/*
 * Prepares an engine for a headless run and, at its end, turns lost output into the exit code. A
 * run calls SetUpHeadlessGame first, plays with the seed it returns, then passes the same engine
 * and options to HeadlessExitCode. Both ends share the one MatchTrace: the setup opens its file,
 * the exit check finishes it.
 */
#include "app/HeadlessGame.h"

#include <cerrno>
#include <cstring>
#include <ostream>
#include <random>

#include "app/CommandLine.h"
#include "app/HeadlessMatch.h"
#include "game/MatchTrace.h"
#include "platform/core/Engine.h"
#include "platform/prefs/DataFolder.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/PlayerStore.h"
#include "platform/startup/EngineServices.h"
#include "scenes/SceneList.h"

namespace {
bool ReportLostTrace(const AppOptions& options, std::ostream& err) {
  if (!options.trace) return false;
  const std::string problem = MatchTrace::Get().FinishFile();
  if (problem.empty()) return false;
  err << "quillfen: the trace could not be written to '" << options.trace->string() << "': " << problem << '\n';
  return true;
}
}  // namespace

std::optional<std::uint32_t> SetUpHeadlessGame(Engine& engine, const AppOptions& options, DefaultStore store,
                                               std::ostream& err) {
  engine.SetNeverPresenting();  // no one sees these frames
  StartEngineServices(engine);
  ApplyOfflineOption(options);
  RegisterGameScenes(engine.scenes());
  // A throw-away run uses the disk only if --data-dir names a folder; --memory-store wins in
  // either case.
  const bool onDisk =
      store == DefaultStore::DataFolder ? !options.memoryStore : options.dataDir && !options.memoryStore;
  engine.SetPrefs(onDisk ? OpenPlayerStore(ResolveDataFolder(options.dataDir)) : std::make_unique<MemoryPrefStore>());
  // A seed drawn from the system is returned like a given one, so a caller can print it and the
  // run can be repeated.
  const std::uint32_t seed = options.seed ? *options.seed : std::random_device{}();
  Random::InitState(seed);
  if (options.trace && !MatchTrace::Get().OpenFile(*options.trace)) {
    err << "quillfen: --trace: cannot write to '" << options.trace->string() << "': " << std::strerror(errno) << '\n';
    return std::nullopt;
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

int HeadlessExitCode(const Engine& engine, const AppOptions& options, std::ostream& err) {
  // Both checks run before their results are combined, so a lost trace does not hide the message
  // about unsaved progress.
  const bool traceLost = ReportLostTrace(options, err);
  const bool unsaved = ReportUnsavedProgress(engine, err);
  return traceLost || unsaved ? 1 : 0;
}
