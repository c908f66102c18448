#pragma once
// A store whose file system is not durable by itself (a page's, in memory): every Set is made on
// the store beneath and then handed to `sync`, which copies the files to where they last (the
// browser's IndexedDB) and reports back, later, on the main thread. A sync that fails makes
// SaveProblem say why, in the player's words, from then on; the values stay readable from memory.
// Main thread only; a report that arrives after the store is gone is dropped.
#include <functional>
#include <memory>
#include <string>

#include "platform/prefs/PrefStore.h"

class SyncedPrefStore final : public PrefStore {
 public:
  // `done` gets "" once the change is kept, or why it is not.
  using Done = std::function<void(const std::string& problem)>;
  using Sync = std::function<void(Done done)>;

  SyncedPrefStore(std::unique_ptr<PrefStore> inner, Sync sync);

  std::optional<PrefValue> Get(std::string_view key) const override { return inner_->Get(key); }
  void Set(std::string_view key, PrefValue value) override;
  std::vector<std::pair<std::string, PrefValue>> All() const override { return inner_->All(); }
  std::string Describe() const override { return inner_->Describe(); }
  std::string SaveProblem() const override;

 private:
  std::unique_ptr<PrefStore> inner_;
  Sync sync_;
  std::shared_ptr<std::string> syncProblem_ = std::make_shared<std::string>();
};
