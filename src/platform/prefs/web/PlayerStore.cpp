// The page's store: /data is an IDBFS folder that page.js fills from IndexedDB before the game
// starts; after every write, Module.syncStore copies it back and reports whether it was kept.
#include "platform/prefs/PlayerStore.h"

#include <emscripten/emscripten.h>

#include <memory>
#include <utility>

#include "platform/prefs/SqlitePrefStore.h"
#include "platform/prefs/SyncedPrefStore.h"

namespace {
constexpr const char* kNotKept = "the browser keeps no data for this page (private browsing, or no space left)";

// A store the page could not read back at start cannot be kept either; the reason goes to the
// console once, the player sees kNotKept (once, from the game's notice).
EM_JS(void, SyncToIndexedDb, (void* done), {
  const report = (problem) => {
    if (problem && !Module.storeWarned) console.warn("quillfen: the store is not kept in IndexedDB: " + problem);
    if (problem) Module.storeWarned = true;
    Module["_QuillfenStoreSynced"](done, problem ? 0 : 1);
  };
  if (Module.storeProblem) report(Module.storeProblem);
  else Module.syncStore(report);
});
}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void QuillfenStoreSynced(void* done, int kept) {
  std::unique_ptr<SyncedPrefStore::Done> call(static_cast<SyncedPrefStore::Done*>(done));
  (*call)(kept ? "" : kNotKept);
}

std::unique_ptr<PrefStore> OpenPlayerStore(const std::filesystem::path& folder) {
  return std::make_unique<SyncedPrefStore>(OpenPrefStore(folder), [](SyncedPrefStore::Done done) {
    SyncToIndexedDb(new SyncedPrefStore::Done(std::move(done)));
  });
}
