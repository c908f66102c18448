#pragma once
// The preference store on disk: one SQLite table of typed values (key, type, value) in the file
// prefs.db of a data folder. Every Set is committed (WAL journal, synchronous=FULL) before it
// returns, so a crash or a kill never loses a write the game has made.
//
// Bad input never loses data and never stops the game:
// - a file that is damaged or not a database is moved aside, renamed next to it as
//   "prefs.db.corrupt-<local time>" (never deleted), with a warning; a fresh store starts;
// - a folder that cannot be created or written makes Open return nullptr with an error naming
//   the folder (OpenPrefStore then falls back to a MemoryPrefStore);
// - a write that fails later (disk full) logs an error and the value stays readable from memory
//   for the rest of the session.
// The values are read once at open and served from memory afterwards: changes another process
// makes to the file while this store is open are not seen. Main thread only.
#include <filesystem>
#include <memory>

#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/PrefStore.h"

struct sqlite3;
struct sqlite3_stmt;

class SqlitePrefStore final : public PrefStore {
 public:
  // Creates the folder when needed and opens (or creates) its store; nullptr, with an error
  // logged, when that is impossible.
  static std::unique_ptr<SqlitePrefStore> Open(const std::filesystem::path& folder);
  ~SqlitePrefStore() override;
  SqlitePrefStore(const SqlitePrefStore&) = delete;
  SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

  std::optional<PrefValue> Get(std::string_view key) const override;
  void Set(std::string_view key, PrefValue value) override;
  std::vector<std::pair<std::string, PrefValue>> All() const override;
  std::string Describe() const override { return file_.string(); }

  // False when the latest Set could not be committed (its value is held in memory only).
  bool lastWriteSaved() const { return lastWriteSaved_; }

 private:
  SqlitePrefStore(sqlite3* db, sqlite3_stmt* upsert, std::filesystem::path file, MemoryPrefStore values);

  sqlite3* db_;
  sqlite3_stmt* upsert_;
  std::filesystem::path file_;
  MemoryPrefStore values_;
  bool lastWriteSaved_ = true;
};

// The store of a data folder, or a MemoryPrefStore when the folder cannot hold one (the reason
// and the fallback are logged). Never throws.
std::unique_ptr<PrefStore> OpenPrefStore(const std::filesystem::path& folder);
