/*
 * Keeps preferences in a sorted map, which gives All its key order.
 */
#include "platform/prefs/MemoryPrefStore.h"

std::optional<PrefValue> MemoryPrefStore::Get(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void MemoryPrefStore::Set(std::string_view key, PrefValue value) {
  saveProblem_ = notKeptBecause_;
  // Searching by string_view first means a std::string is built only for a new key.
  auto it = values_.find(key);
  if (it != values_.end())
    it->second = value;
  else
    values_.emplace(std::string(key), value);
}

std::vector<std::pair<std::string, PrefValue>> MemoryPrefStore::All() const { return {values_.begin(), values_.end()}; }
