// The store over a file system that is made durable afterwards (the page's, copied to
// IndexedDB): every write is synced, a failed sync is told once in the player's words and the
// values stay readable, and a report after the store is gone does nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/SyncedPrefStore.h"

namespace {
// Syncs that finish when the test says, as the browser's do between frames.
struct Syncs {
  std::vector<SyncedPrefStore::Done> waiting;
  SyncedPrefStore::Sync sync() {
    return [this](SyncedPrefStore::Done done) { waiting.push_back(std::move(done)); };
  }
  void FinishAll(const std::string& problem) {
    for (auto& done : waiting) done(problem);
    waiting.clear();
  }
};
}  // namespace

TEST(SyncedPrefStore, EveryWriteIsSyncedAndReadsComeFromTheStoreBeneath) {
  Syncs syncs;
  SyncedPrefStore store(std::make_unique<MemoryPrefStore>(), syncs.sync());
  store.Set("Coins", 300);
  store.Set("Music", 0.5f);
  EXPECT_EQ(syncs.waiting.size(), 2u);
  EXPECT_EQ(store.Get("Coins"), PrefValue(300));
  EXPECT_EQ(store.All().size(), 2u);
  syncs.FinishAll("");
  EXPECT_EQ(store.SaveProblem(), "");
}

TEST(SyncedPrefStore, AFailedSyncSaysWhyFromThenOnAndTheValuesStay) {
  struct Case {
    std::vector<std::string> reports;  // what each write's sync says, in order
    std::string problem;
  };
  const Case cases[] = {
      {{"", ""}, ""},
      {{"no space left", ""}, "no space left"},
      {{"", "private browsing", "no space left"}, "private browsing"},  // the first stays
  };
  for (const Case& c : cases) {
    Syncs syncs;
    SyncedPrefStore store(std::make_unique<MemoryPrefStore>(), syncs.sync());
    for (std::size_t i = 0; i < c.reports.size(); ++i) {
      store.Set("Coins", static_cast<std::int32_t>(i));
      syncs.FinishAll(c.reports[i]);
    }
    EXPECT_EQ(store.SaveProblem(), c.problem);
    EXPECT_EQ(store.Get("Coins"), PrefValue(static_cast<std::int32_t>(c.reports.size() - 1)));
  }
}

TEST(SyncedPrefStore, TheStoreBeneathSpeaksFirstAndALateReportIsDropped) {
  Syncs syncs;
  {
    SyncedPrefStore store(std::make_unique<MemoryPrefStore>("the disk is full"), syncs.sync());
    store.Set("Coins", 1);
    EXPECT_EQ(store.SaveProblem(), "the disk is full");
  }
  syncs.FinishAll("no space left");  // the store is gone: nothing to tell, nothing touched
}
