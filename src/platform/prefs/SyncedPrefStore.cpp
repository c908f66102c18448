/*
 * Passes each write to the inner store, then starts a sync whose outcome arrives through a
 * callback sharing one problem string with this object.
 */
#include "platform/prefs/SyncedPrefStore.h"

#include <utility>

#include "platform/core/Debug.h"

SyncedPrefStore::SyncedPrefStore(std::unique_ptr<PrefStore> inner, Sync sync)
    : inner_(std::move(inner)), sync_(std::move(sync)) {}

void SyncedPrefStore::Set(std::string_view key, PrefValue value) {
  inner_->Set(key, value);
  std::weak_ptr<std::string> problem = syncProblem_;
  sync_([problem, key = std::string(key)](const std::string& why) {
    const auto kept = problem.lock();
    // The first failure sticks: later successes do not clear it, and later failures are not
    // logged.
    if (why.empty() || !kept || !kept->empty()) return;
    *kept = why;
    Debug::LogError("could not keep preference '" + key + "': " + why +
                    "; values are kept in memory for this session only");
  });
}

std::string SyncedPrefStore::SaveProblem() const {
  const std::string inner = inner_->SaveProblem();
  return inner.empty() ? *syncProblem_ : inner;
}
