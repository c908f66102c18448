#pragma once
// A preference store that lives only as long as the process: for tests and throw-away runs, and
// the fallback when the on-disk store cannot be opened.
#include <map>

#include "platform/prefs/PrefStore.h"

class MemoryPrefStore final : public PrefStore {
 public:
  std::optional<PrefValue> Get(std::string_view key) const override;
  void Set(std::string_view key, PrefValue value) override;
  std::vector<std::pair<std::string, PrefValue>> All() const override;
  std::string Describe() const override { return "memory"; }

 private:
  std::map<std::string, PrefValue, std::less<>> values_;
};
