#include "platform/prefs/SqlitePrefStore.h"

#include <sqlite3.h>

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <functional>
#include <limits>
#include <utility>

#include "platform/core/Debug.h"
#include "platform/prefs/DataFolder.h"
#include "platform/prefs/FileLock.h"
#include "platform/prefs/StoreFiles.h"

namespace fs = std::filesystem;

namespace {
// Another process (the prefs command) may hold the write lock for a moment.
constexpr int kBusyTimeoutMs = 2000;

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type TEXT NOT NULL CHECK (type IN ('int', 'float')),"
    " value NOT NULL)";
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";

// The files SQLite makes beside the store; they belong to it and move with it.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};
// Never follow a link: whatever the store writes stays in its folder.
constexpr int kOpenFlags = SQLITE_OPEN_NOFOLLOW;

enum class Outcome { Ok, Damaged, Failed };
enum class Access { ReadWrite, ReadOnly };

// Codes that say the place cannot be used (rights, space, the device, another process), not that
// the file is bad; every other failure to open and read the file means it is not a store this
// build can use.
bool IsPlaceFailure(int rc) {
  switch (rc & 0xff) {
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_NOLFS:
      return true;
    default:
      return false;
  }
}

bool IsFull(int rc, int systemErrno) {
  // A file-size limit (EFBIG) stops writes just as a full disk does.
  return (rc & 0xff) == SQLITE_FULL || systemErrno == ENOSPC || systemErrno == EDQUOT || systemErrno == EFBIG;
}
bool IsReadOnly(int rc, int systemErrno) {
  return (rc & 0xff) == SQLITE_READONLY || systemErrno == EROFS || systemErrno == EACCES || systemErrno == EPERM;
}

// The errno of the failed call. sqlite3_system_errno often reads 0 after a failed write (later
// calls of the rollback reset it), so the files' own records are asked first: the journal's (the
// WAL, where writes go), then the database's.
int LastErrno(sqlite3* db) {
  if (!db) return 0;
  int error = 0;
  sqlite3_file* journal = nullptr;
  if (sqlite3_file_control(db, "main", SQLITE_FCNTL_JOURNAL_POINTER, &journal) == SQLITE_OK && journal &&
      journal->pMethods)
    journal->pMethods->xFileControl(journal, SQLITE_FCNTL_LAST_ERRNO, &error);
  if (error == 0) sqlite3_file_control(db, "main", SQLITE_FCNTL_LAST_ERRNO, &error);
  return error != 0 ? error : sqlite3_system_errno(db);
}

// Why SQLite refused, in the player's words where the cause is known. A failed open often leaves
// no errno behind, so a folder that refuses writing (a read-only mount) is asked directly.
std::string Refusal(sqlite3* db, int rc, const fs::path& folder) {
  const int systemErrno = LastErrno(db);
  if (IsFull(rc, systemErrno)) return "the disk is full";
  if (IsReadOnly(rc, systemErrno)) return "the folder is read-only";
  if ((rc & 0xff) == SQLITE_CANTOPEN && ::access(folder.c_str(), W_OK) != 0 && IsReadOnly(0, errno))
    return "the folder is read-only";
  return db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
}

std::string_view ColumnText(sqlite3_stmt* row, int column) {
  auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(row, column))) : std::string_view();
}

// Runs one statement to its end, handing each row to onRow. SQLITE_OK or the error code.
int Run(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& onRow = {}) {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW)
    if (onRow) onRow(statement);
  sqlite3_finalize(statement);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// A stored row as a value; nullopt for a row this build cannot read (kept in the file untouched).
std::optional<PrefValue> DecodeValue(sqlite3_stmt* row) {
  std::string_view type = ColumnText(row, 1);
  int storage = sqlite3_column_type(row, 2);
  if (type == "int" && storage == SQLITE_INTEGER) {
    sqlite3_int64 v = sqlite3_column_int64(row, 2);
    if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max())
      return static_cast<std::int32_t>(v);
  }
  // Floats are stored as doubles, which hold every float exactly.
  if (type == "float" && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER))
    return static_cast<float>(sqlite3_column_double(row, 2));
  return std::nullopt;
}

// A file shorter than SQLite's header (and no journal that would fill it) holds no store: it was
// cut, or its maker died before the first write. SQLite itself would take it for an empty one.
bool IsEmptyFile(const fs::path& file) {
  constexpr std::uintmax_t kHeaderBytes = 100;
  std::error_code ec;
  auto size = fs::file_size(file, ec);
  if (ec || size >= kHeaderBytes) return false;
  auto walSize = fs::file_size(file.string() + "-wal", ec);
  return ec || walSize == 0;
}

// "file:" URI of a path that opens it without locks or journals: for a store whose folder cannot
// even hold the lock files a reader needs.
std::string ImmutableUri(const fs::path& file) {
  std::string uri = "file:";
  for (char c : file.string()) {
    if (c == '%' || c == '?' || c == '#') {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
      uri += escaped;
    } else {
      uri += c;
    }
  }
  return uri + "?immutable=1";
}

// One try at opening the file; owns the handles until they are handed to the store.
struct Attempt {
  Outcome outcome = Outcome::Failed;
  std::string reason;
  sqlite3* db = nullptr;
  sqlite3_stmt* upsert = nullptr;
  MemoryPrefStore values;
  fs::path folder;
  fs::path privateCopy;  // a folder of our own holding a copy that was read in place of the store

  Attempt() = default;
  Attempt(const Attempt&) = delete;
  Attempt& operator=(const Attempt&) = delete;
  ~Attempt() {
    sqlite3_finalize(upsert);
    sqlite3_close_v2(db);
    std::error_code ec;
    if (!privateCopy.empty()) fs::remove_all(privateCopy, ec);
  }
  // The handle the store keeps; none for a private copy, which goes with the attempt.
  sqlite3* TakeDb() {
    if (!privateCopy.empty()) return nullptr;
    return std::exchange(db, nullptr);
  }

  void Open(const fs::path& file, Access access, const char* vfs) {
    folder = file.parent_path();
    if (const std::string kind = OddFileKind(file); !kind.empty()) {
      outcome = Outcome::Damaged;
      reason = "it is " + kind + ", not a store file";
      return;
    }
    if (IsEmptyFile(file)) {
      outcome = Outcome::Damaged;
      reason = "the file is cut short, too small to hold a store";
      return;
    }
    const bool writes = access == Access::ReadWrite;
    int rc = writes ? sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | kOpenFlags, vfs)
                    : sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY | kOpenFlags, vfs);
    if (rc != SQLITE_OK) return Fail(rc);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);

    // Before anything writes: a damaged file must be moved aside as it is.
    std::string firstProblem;
    rc = QuickCheck(firstProblem);
    if (rc != SQLITE_OK && !writes && IsPlaceFailure(rc))
      rc = HasWal(file) ? ReopenPrivateCopy(file, firstProblem) : ReopenImmutable(file, vfs, firstProblem);
    if (rc != SQLITE_OK) return Fail(rc);
    if (!firstProblem.empty()) {
      outcome = Outcome::Damaged;
      reason = firstProblem;
      return;
    }
    // This game makes no triggers; one that refuses or rewrites our writes makes the file unusable.
    int triggers = 0;
    rc = Run(db, "SELECT count(*) FROM sqlite_master WHERE type = 'trigger'",
             [&](sqlite3_stmt* row) { triggers = sqlite3_column_int(row, 0); });
    if (rc != SQLITE_OK) return Fail(rc);
    if (triggers > 0) {
      outcome = Outcome::Damaged;
      reason = "it holds triggers, which this game never makes";
      return;
    }
    if (writes && (rc = Prepare(file)) != SQLITE_OK) return Fail(rc);
    rc = Run(db, "SELECT key, type, value FROM prefs", [&](sqlite3_stmt* row) {
      std::string_view key = ColumnText(row, 0);
      if (key.size() > kMaxPrefKeyBytes) {
        Debug::Report("a preference in '" + file.string() + "' has a key of " + std::to_string(key.size()) +
                          " bytes, over the " + std::to_string(kMaxPrefKeyBytes) +
                          " this build reads; it is left as it is and reads as absent",
                      LogType::Warning);
        return;
      }
      if (auto value = DecodeValue(row))
        values.Set(key, *value);
      else
        Debug::Report("preference '" + PrintableText(key) + "' in '" + file.string() +
                          "' has a value this build cannot read; it is left as it is and reads as absent",
                      LogType::Warning);
    });
    if (rc != SQLITE_OK) return Fail(rc);
    if (writes && (rc = sqlite3_prepare_v2(db, kUpsert, -1, &upsert, nullptr)) != SQLITE_OK) return Fail(rc);
    outcome = Outcome::Ok;
  }

  // Journal, durability and schema of a store that is written.
  int Prepare(const fs::path& file) {
    std::string mode;
    int rc = Run(db, "PRAGMA journal_mode=WAL", [&](sqlite3_stmt* row) { mode = ColumnText(row, 0); });
    if (rc != SQLITE_OK) return rc;
    if (mode != "wal")
      Debug::LogWarning("preference store '" + file.string() + "' runs in journal mode " + mode +
                        " (this file system refused WAL)");
    if ((rc = Run(db, "PRAGMA synchronous=FULL")) != SQLITE_OK) return rc;
    return Run(db, kSchema);
  }

  static bool HasWal(const fs::path& file) {
    std::error_code ec;
    const fs::path wal = file.string() + "-wal";
    return OddFileKind(wal).empty() && fs::file_size(wal, ec) > 0 && !ec;
  }

  int ReopenImmutable(const fs::path& file, const char* vfs, std::string& firstProblem) {
    sqlite3_close_v2(db);
    db = nullptr;
    int rc = sqlite3_open_v2(ImmutableUri(file).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | kOpenFlags, vfs);
    if (rc != SQLITE_OK) return rc;
    sqlite3_extended_result_codes(db, 1);
    return QuickCheck(firstProblem);
  }

  // A folder we cannot write (no -shm can be made beside the store) would hide what its WAL holds
  // from a reader, and an immutable open ignores the WAL; a copy of both in a folder of our own is
  // read in full instead, with the system's VFS.
  int ReopenPrivateCopy(const fs::path& file, std::string& firstProblem) {
    sqlite3_close_v2(db);
    db = nullptr;
    std::string pattern = (fs::temp_directory_path() / "quillfen-prefs-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return SQLITE_CANTOPEN;
    privateCopy = pattern;
    const fs::path copy = privateCopy / file.filename();
    std::error_code ec;
    fs::copy_file(file, copy, ec);
    if (!ec) fs::copy_file(file.string() + "-wal", copy.string() + "-wal", ec);
    if (ec) return SQLITE_CANTOPEN;
    int rc = sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READONLY | kOpenFlags, nullptr);
    if (rc != SQLITE_OK) return rc;
    sqlite3_extended_result_codes(db, 1);
    return QuickCheck(firstProblem);
  }

  int QuickCheck(std::string& firstProblem) {
    return Run(db, "PRAGMA quick_check", [&](sqlite3_stmt* row) {
      if (firstProblem.empty() && ColumnText(row, 0) != "ok") firstProblem = ColumnText(row, 0);
    });
  }

  void Fail(int rc) {
    outcome = IsPlaceFailure(rc) ? Outcome::Failed : Outcome::Damaged;
    reason = Refusal(db, rc, folder);
  }
};

std::string LocalTimestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// Whether anything is there, a dangling link included.
bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

// A free "<store>.corrupt-<time>" name next to the store: neither it nor its companions exist.
fs::path AsideName(const fs::path& file) {
  fs::path base = file;
  base += ".corrupt-" + LocalTimestamp();
  auto taken = [](const fs::path& p) {
    if (Exists(p) || Exists(p.string() + ".lock")) return true;
    for (const char* suffix : kCompanions)
      if (Exists(p.string() + suffix)) return true;
    return false;
  };
  fs::path target = base;
  for (int n = 2; taken(target); ++n) target = fs::path(base.string() + "-" + std::to_string(n));
  return target;
}

// Renames the damaged file (and its journal files) to a free "<name>.corrupt-<time>" name next
// to it; returns the new path of the main file, or the error. Links and the like are renamed
// themselves, never what they point at.
std::variant<fs::path, std::string> MoveAside(const fs::path& file) {
  std::error_code ec;
  const fs::path target = AsideName(file);
  fs::rename(file, target, ec);
  if (ec) return ec.message();
  // A stale journal next to a fresh file would be replayed into it; it goes with its database.
  for (const char* suffix : kCompanions) {
    fs::path journal = file.string() + suffix;
    if (Exists(journal)) fs::rename(journal, target.string() + suffix, ec);
  }
  return target;
}

// A companion of the store (or its lock) that is not a regular file would be followed or block
// when SQLite opens it; it is moved aside, and the store itself is kept.
void MoveOddCompanionAside(const fs::path& file, const std::string& suffix) {
  const fs::path companion = file.string() + suffix;
  const std::string kind = OddFileKind(companion);
  if (kind.empty()) return;
  const fs::path target = AsideName(file).string() + suffix;
  std::error_code ec;
  fs::rename(companion, target, ec);
  if (ec)
    Debug::Report("'" + companion.string() + "' is " + kind +
                  ", not a file, and could not be moved aside: " + ec.message());
  else
    Debug::Report("'" + companion.string() + "' was " + kind + ", not a file; moved it to '" + target.string() + "'",
                  LogType::Warning);
}

// SQLite would drop the committed frames of a damaged WAL and then write over it; a copy keeps them.
void KeepDamagedWal(const fs::path& file) {
  const fs::path wal = file.string() + "-wal";
  const std::string damage = WalDamage(wal);
  if (damage.empty()) return;
  const fs::path copy = AsideName(file).string() + "-wal";
  std::error_code ec;
  fs::copy_file(wal, copy, ec);
  if (ec) {
    Debug::Report("the preference store's journal '" + wal.string() + "' is damaged (" + damage +
                  "); values saved after the damage are lost, and no copy could be kept: " + ec.message());
    return;
  }
  Debug::Report("the preference store's journal '" + wal.string() + "' is damaged (" + damage +
                    "); values saved after the damage cannot be read; kept a copy in '" + copy.string() + "'",
                LogType::Warning);
}

// An open that failed on a store it was making (a full disk) leaves no empty file behind, which
// the next start would take for a store cut short.
void RemoveWhatAFailedCreateLeft(const fs::path& file) {
  std::error_code ec;
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    const fs::path made = file.string() + suffix;
    if (OddFileKind(made).empty() && fs::file_size(made, ec) == 0 && !ec) fs::remove(made, ec);
  }
}
}  // namespace

std::unique_ptr<SqlitePrefStore> SqlitePrefStore::Open(const fs::path& folder, const char* vfs, std::string* refusal) {
  auto refuse = [&](const std::string& why) {
    Debug::Report("cannot keep preferences in the data folder '" + folder.string() + "': " + why);
    if (refusal) *refusal = why;
    return nullptr;
  };
  auto refuseFolder = [&](const std::string& why) {
    refuse(why);
    if (refusal) *refusal = "the data folder '" + folder.string() + "' cannot be used (" + why + ")";
    return nullptr;
  };
  if (folder.empty()) return refuse("no data folder is known (no home folder); give --data-dir or QUILLFEN_DATA_DIR");
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return refuseFolder(ec.message());
  if (!fs::is_directory(folder, ec)) return refuseFolder("it is not a folder");

  // A file-size limit must fail a write (reported as the disk being full), not end the game.
  std::signal(SIGXFSZ, SIG_IGN);
  const fs::path file = PrefsFileIn(folder);
  MoveOddCompanionAside(file, ".lock");
  const FileLock lock(fs::path(file.string() + ".lock"));  // check, move aside and create: one process at a time
  for (const char* suffix : kCompanions) MoveOddCompanionAside(file, suffix);
  KeepDamagedWal(file);
  for (int tries = 0; tries < 2; ++tries) {
    std::string damage;
    {
      const bool existed = Exists(file);
      Attempt attempt;
      attempt.Open(file, Access::ReadWrite, vfs);
      if (attempt.outcome == Outcome::Ok)
        return std::unique_ptr<SqlitePrefStore>(new SqlitePrefStore(std::exchange(attempt.db, nullptr),
                                                                    std::exchange(attempt.upsert, nullptr), file,
                                                                    std::move(attempt.values), {}));
      if (attempt.outcome == Outcome::Failed && !existed) RemoveWhatAFailedCreateLeft(file);
      // A store that exists but cannot be written (a read-only folder, a full disk) is still read.
      if (attempt.outcome == Outcome::Failed && Exists(file)) {
        Attempt reader;
        reader.Open(file, Access::ReadOnly, vfs);
        if (reader.outcome == Outcome::Ok) {
          Debug::Report("the preference store '" + file.string() + "' cannot be written (" + attempt.reason +
                            "); its values are loaded, but changes will not be kept",
                        LogType::Warning);
          return std::unique_ptr<SqlitePrefStore>(
              new SqlitePrefStore(reader.TakeDb(), nullptr, file, std::move(reader.values), attempt.reason));
        }
        if (reader.outcome == Outcome::Damaged)
          return refuse("'" + file.string() + "' is damaged (" + reader.reason + ") and cannot be moved aside (" +
                        attempt.reason + ")");
      }
      if (attempt.outcome == Outcome::Failed) return refuse(attempt.reason);
      damage = attempt.reason;
    }  // closed before the file moves
    auto moved = MoveAside(file);
    if (auto* error = std::get_if<std::string>(&moved))
      return refuse("'" + file.string() + "' is damaged (" + damage + ") and could not be moved aside: " + *error);
    Debug::Report("the preference store '" + file.string() + "' was damaged (" + damage + "); moved it to '" +
                      std::get<fs::path>(moved).string() + "' and started a fresh store",
                  LogType::Warning);
  }
  return refuse("a fresh store could not be made in place of the damaged one");
}

SqlitePrefStore::SqlitePrefStore(sqlite3* db, sqlite3_stmt* upsert, fs::path file, MemoryPrefStore values,
                                 std::string notKeptBecause)
    : db_(db),
      upsert_(upsert),
      file_(std::move(file)),
      values_(std::move(values)),
      notKeptBecause_(std::move(notKeptBecause)) {}

SqlitePrefStore::~SqlitePrefStore() {
  sqlite3_finalize(upsert_);
  sqlite3_close_v2(db_);
}

std::optional<PrefValue> SqlitePrefStore::Get(std::string_view key) const { return values_.Get(key); }

std::vector<std::pair<std::string, PrefValue>> SqlitePrefStore::All() const { return values_.All(); }

void SqlitePrefStore::Set(std::string_view key, PrefValue value) {
  values_.Set(key, value);
  if (!upsert_) {  // read-only: the warning at open said so
    lastWriteSaved_ = false;
    saveProblem_ = notKeptBecause_;
    return;
  }
  const auto* integer = std::get_if<std::int32_t>(&value);
  sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  sqlite3_bind_text(upsert_, 2, integer ? "int" : "float", -1, SQLITE_STATIC);
  if (integer)
    sqlite3_bind_int(upsert_, 3, *integer);
  else
    sqlite3_bind_double(upsert_, 3, static_cast<double>(std::get<float>(value)));
  int rc = sqlite3_step(upsert_);
  lastWriteSaved_ = rc == SQLITE_DONE;
  const std::string why =
      lastWriteSaved_ ? std::string() : Refusal(db_, rc, file_.parent_path());  // before reset clears the cause
  sqlite3_reset(upsert_);
  if (lastWriteSaved_) return;
  if (saveProblem_.empty()) saveProblem_ = why;
  Debug::Report("could not save preference '" + PrintableText(key) + "' to '" + file_.string() + "': " + why +
                "; the value is kept in memory for this session only");
}

std::unique_ptr<PrefStore> OpenPrefStore(const fs::path& folder) {
  std::string refusal;
  try {
    if (auto store = SqlitePrefStore::Open(folder, nullptr, &refusal)) return store;
  } catch (const std::exception& e) {
    Debug::Report(std::string("cannot open the preference store: ") + e.what());
    refusal = e.what();
  }
  Debug::Report("preferences are kept in memory for this session and will not be saved", LogType::Warning);
  return std::make_unique<MemoryPrefStore>(refusal);
}
