#include "platform/prefs/SqlitePrefStore.h"

#include <sqlite3.h>

#include <cstdint>
#include <ctime>
#include <functional>
#include <limits>

#include "platform/prefs/DataFolder.h"
#include "platform/core/Debug.h"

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

enum class Outcome { Ok, Damaged, Failed };

bool IsDamage(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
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

// One try at opening the file; owns the handles until they are handed to the store.
struct Attempt {
  Outcome outcome = Outcome::Failed;
  std::string reason;
  sqlite3* db = nullptr;
  sqlite3_stmt* upsert = nullptr;
  MemoryPrefStore values;

  ~Attempt() {
    sqlite3_finalize(upsert);
    sqlite3_close_v2(db);
  }

  void Open(const fs::path& file) {
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return Fail(rc);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);

    // Before anything writes: a damaged file must be moved aside as it is.
    std::string firstProblem;
    rc = Run(db, "PRAGMA quick_check", [&](sqlite3_stmt* row) {
      if (firstProblem.empty() && ColumnText(row, 0) != "ok") firstProblem = ColumnText(row, 0);
    });
    if (rc != SQLITE_OK) return Fail(rc);
    if (!firstProblem.empty()) {
      outcome = Outcome::Damaged;
      reason = firstProblem;
      return;
    }

    std::string mode;
    rc = Run(db, "PRAGMA journal_mode=WAL", [&](sqlite3_stmt* row) { mode = ColumnText(row, 0); });
    if (rc != SQLITE_OK) return Fail(rc);
    if (mode != "wal")
      Debug::LogWarning("preference store '" + file.string() + "' runs in journal mode " + mode +
                        " (this file system refused WAL)");
    if ((rc = Run(db, "PRAGMA synchronous=FULL")) != SQLITE_OK) return Fail(rc);
    if ((rc = Run(db, kSchema)) != SQLITE_OK) return Fail(rc);
    rc = Run(db, "SELECT key, type, value FROM prefs", [&](sqlite3_stmt* row) {
      std::string_view key = ColumnText(row, 0);
      if (auto value = DecodeValue(row))
        values.Set(key, *value);
      else
        Debug::LogWarning("preference '" + std::string(key) + "' in '" + file.string() +
                          "' has a value this build cannot read; it is left as it is and reads as absent");
    });
    if (rc != SQLITE_OK) return Fail(rc);
    if ((rc = sqlite3_prepare_v2(db, kUpsert, -1, &upsert, nullptr)) != SQLITE_OK) return Fail(rc);
    outcome = Outcome::Ok;
  }

  void Fail(int rc) {
    outcome = IsDamage(rc) ? Outcome::Damaged : Outcome::Failed;
    reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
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

// Renames the damaged file (and its journal files) to a free "<name>.corrupt-<time>" name next
// to it; returns the new path of the main file, or the error.
std::variant<fs::path, std::string> MoveAside(const fs::path& file) {
  std::error_code ec;
  fs::path base = file;
  base += ".corrupt-" + LocalTimestamp();
  fs::path target = base;
  for (int n = 2; fs::exists(target, ec); ++n) target = fs::path(base.string() + "-" + std::to_string(n));
  fs::rename(file, target, ec);
  if (ec) return ec.message();
  // A stale journal next to a fresh file would be replayed into it; it goes with its database.
  for (const char* suffix : {"-wal", "-shm"}) {
    fs::path journal = file.string() + suffix;
    if (fs::exists(journal, ec)) fs::rename(journal, target.string() + suffix, ec);
  }
  return target;
}
}  // namespace

std::unique_ptr<SqlitePrefStore> SqlitePrefStore::Open(const fs::path& folder) {
  auto refuse = [&](const std::string& why) {
    Debug::LogError("cannot keep preferences in the data folder '" + folder.string() + "': " + why);
    return nullptr;
  };
  if (folder.empty()) return refuse("no data folder is known (no home folder); give --data-dir or QUILLFEN_DATA_DIR");
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return refuse(ec.message());
  if (!fs::is_directory(folder, ec)) return refuse("it is not a folder");

  const fs::path file = PrefsFileIn(folder);
  for (int tries = 0; tries < 2; ++tries) {
    std::string damage;
    {
      Attempt attempt;
      attempt.Open(file);
      if (attempt.outcome == Outcome::Ok) {
        auto* store = new SqlitePrefStore(attempt.db, attempt.upsert, file, std::move(attempt.values));
        attempt.db = nullptr;
        attempt.upsert = nullptr;
        return std::unique_ptr<SqlitePrefStore>(store);
      }
      if (attempt.outcome == Outcome::Failed) return refuse(attempt.reason);
      damage = attempt.reason;
    }  // closed before the file moves
    auto moved = MoveAside(file);
    if (auto* error = std::get_if<std::string>(&moved))
      return refuse("'" + file.string() + "' is damaged (" + damage + ") and could not be moved aside: " + *error);
    Debug::LogWarning("the preference store '" + file.string() + "' was damaged (" + damage + "); moved it to '" +
                      std::get<fs::path>(moved).string() + "' and started a fresh store");
  }
  return refuse("a fresh store could not be made in place of the damaged one");
}

SqlitePrefStore::SqlitePrefStore(sqlite3* db, sqlite3_stmt* upsert, fs::path file, MemoryPrefStore values)
    : db_(db), upsert_(upsert), file_(std::move(file)), values_(std::move(values)) {}

SqlitePrefStore::~SqlitePrefStore() {
  sqlite3_finalize(upsert_);
  sqlite3_close_v2(db_);
}

std::optional<PrefValue> SqlitePrefStore::Get(std::string_view key) const { return values_.Get(key); }

std::vector<std::pair<std::string, PrefValue>> SqlitePrefStore::All() const { return values_.All(); }

void SqlitePrefStore::Set(std::string_view key, PrefValue value) {
  values_.Set(key, value);
  const auto* integer = std::get_if<std::int32_t>(&value);
  sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  sqlite3_bind_text(upsert_, 2, integer ? "int" : "float", -1, SQLITE_STATIC);
  if (integer)
    sqlite3_bind_int(upsert_, 3, *integer);
  else
    sqlite3_bind_double(upsert_, 3, static_cast<double>(std::get<float>(value)));
  int rc = sqlite3_step(upsert_);
  sqlite3_reset(upsert_);
  lastWriteSaved_ = rc == SQLITE_DONE;
  if (!lastWriteSaved_)
    Debug::LogError("could not save preference '" + std::string(key) + "' to '" + file_.string() +
                    "': " + sqlite3_errmsg(db_) + "; the value is kept in memory for this session only");
}

std::unique_ptr<PrefStore> OpenPrefStore(const fs::path& folder) {
  try {
    if (auto store = SqlitePrefStore::Open(folder)) return store;
  } catch (const std::exception& e) {
    Debug::LogError(std::string("cannot open the preference store: ") + e.what());
  }
  Debug::LogWarning("preferences are kept in memory for this session and will not be saved");
  return std::make_unique<MemoryPrefStore>();
}
