#pragma once
// The preference store on disk: one SQLite table of typed values (key, type, value) in the file
// prefs.db of a data folder. Every Set is committed (WAL journal, synchronous=FULL) before it
// returns, so a crash or a kill never loses a write the game has made.
//
// Bad input never loses data and never stops the game:
// - a file this build cannot open and read as its store (damaged, not a database, a format it
//   does not support, a "prefs" that is a view or lacks its columns, a file cut to nothing) is
//   moved aside, renamed next to it as "prefs.db.corrupt-<local time>" (never deleted), with a
//   warning; a fresh store starts;
// - checking, moving aside and creating run under an advisory lock on "prefs.db.lock" beside the
//   store, so of several processes that find the same damage only the first moves it, and none
//   moves the fresh store another has just made;
// - a store that exists but cannot be written (a read-only folder, a full disk) opens read-only:
//   its values load, a warning says that changes will not be kept, and each Set is kept in memory;
// - a folder that cannot be created or used makes Open return nullptr with an error naming the
//   folder (OpenPrefStore then falls back to a MemoryPrefStore that reports the reason);
// - a write that fails later logs an error with its cause ("the disk is full", "the folder is
//   read-only") and the value stays readable from memory for the rest of the session.
// A row whose value this build cannot read, or whose key is over kMaxPrefKeyBytes, is left in the
// file untouched and reads as absent, with a warning.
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
  // logged and, when `refusal` is given, its reason put there ("the disk is full"), when that is
  // impossible. `vfs` names the SQLite VFS to use (tests inject failing ones); nullptr is the
  // system's.
  static std::unique_ptr<SqlitePrefStore> Open(const std::filesystem::path& folder, const char* vfs = nullptr,
                                               std::string* refusal = nullptr);
  ~SqlitePrefStore() override;
  SqlitePrefStore(const SqlitePrefStore&) = delete;
  SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

  std::optional<PrefValue> Get(std::string_view key) const override;
  void Set(std::string_view key, PrefValue value) override;
  std::vector<std::pair<std::string, PrefValue>> All() const override;
  std::string Describe() const override { return file_.string(); }
  std::string SaveProblem() const override { return saveProblem_; }

  // False when the latest Set could not be committed (its value is held in memory only).
  bool lastWriteSaved() const { return lastWriteSaved_; }

 private:
  SqlitePrefStore(sqlite3* db, sqlite3_stmt* upsert, std::filesystem::path file, MemoryPrefStore values,
                  std::string notKeptBecause);

  sqlite3* db_;
  sqlite3_stmt* upsert_;  // null when the store is read-only
  std::filesystem::path file_;
  MemoryPrefStore values_;
  std::string notKeptBecause_;  // read-only: why no Set is kept
  std::string saveProblem_;
  bool lastWriteSaved_ = true;
};

// The store of a data folder, or a MemoryPrefStore when the folder cannot hold one (the reason
// and the fallback are logged, and the memory store's SaveProblem says why). Never throws.
std::unique_ptr<PrefStore> OpenPrefStore(const std::filesystem::path& folder);
