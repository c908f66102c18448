#pragma once
// A preference store that lives only as long as the process: for tests and throw-away runs, and
// the fallback when the on-disk store cannot be opened.
#include <map>

#include "platform/prefs/PrefStore.h"

class MemoryPrefStore final : public PrefStore {
 public:
  MemoryPrefStore() = default;
  // A fallback for a store that could not be opened: from the first Set on, SaveProblem says why
  // nothing is kept.
  explicit MemoryPrefStore(std::string notKeptBecause) : notKeptBecause_(std::move(notKeptBecause)) {}

  std::optional<PrefValue> Get(std::string_view key) const override;
  void Set(std::string_view key, PrefValue value) override;
  std::vector<std::pair<std::string, PrefValue>> All() const override;
  std::string Describe() const override { return "memory"; }
  std::string SaveProblem() const override { return saveProblem_; }

 private:
  std::string notKeptBecause_;
  std::string saveProblem_;
  std::map<std::string, PrefValue, std::less<>> values_;
};
