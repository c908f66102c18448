// The preference store on SQLite: semantics shared with the memory store, persistence, damaged
// files, unusable folders, failed writes; and where the data folder is.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>

#include "platform/ReadOnlyVfs.h"
#include "platform/TestEnvironment.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/prefs/DataFolder.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/SqlitePrefStore.h"

namespace fs = std::filesystem;

namespace {
// The first value is 0, which GetInt also gives for an absent key, so only HasKey can tell that
// int_0 was stored. The last two are the ends of the 32-bit range, where a wrong width or a lost
// sign shows.
const std::int32_t kInts[] = {
    0, 1, -1, 300, -123456789, std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min()};
// Values that a detour through short decimal text would change: 1/3 has no finite decimal form,
// 16777215 is 2^24 - 1, then come the largest finite float, the smallest normal one (negated), the
// smallest denormal and negative zero.
const float kFloats[] = {0.1f, -0.5f, 1.f / 3.f, 16777215.f, 3.4028235e38f, -1.17549435e-38f, 1.4e-45f, -0.f};

// Compares the bytes because == takes -0.f and 0.f as equal, so a lost sign would pass unseen.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The index in each array is part of the key, and ExpectAllTestValues rebuilds the same keys to
// read them back, so the two must keep the same naming.
void WriteAllTestValues() {
  for (size_t i = 0; i < std::size(kInts); ++i) PlayerPrefs::SetInt("int_" + std::to_string(i), kInts[i]);
  for (size_t i = 0; i < std::size(kFloats); ++i) PlayerPrefs::SetFloat("float_" + std::to_string(i), kFloats[i]);
}

void ExpectAllTestValues() {
  for (size_t i = 0; i < std::size(kInts); ++i) EXPECT_EQ(PlayerPrefs::GetInt("int_" + std::to_string(i)), kInts[i]);
  for (size_t i = 0; i < std::size(kFloats); ++i) {
    float back = PlayerPrefs::GetFloat("float_" + std::to_string(i));
    EXPECT_TRUE(SameBits(back, kFloats[i])) << "float_" << i << " came back as " << back;
  }
}

// Reads through stream-buffer iterators, which skip no whitespace, so the result is byte for byte.
// A file that cannot be opened gives an empty string, not an error.
std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Lists only the main files moved aside. A -wal or -shm moved along with its store is left out, so
// one recovery counts as one entry.
std::vector<fs::path> MovedAside(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().starts_with("prefs.db.corrupt-") && !entry.path().string().ends_with("-wal") &&
        !entry.path().string().ends_with("-shm"))
      found.push_back(entry.path());
  return found;
}

// The same checks run on both stores, so the memory store stands in for the disk one faithfully.
using StoreFactory = std::function<std::unique_ptr<PrefStore>(const fs::path& folder)>;

class BothStores : public ::testing::TestWithParam<StoreFactory> {
 protected:
  // PlayerPrefs is called without naming a store, so the one under test has to be in the engine
  // before the test body runs.
  void SetUp() override { engine.SetPrefs(GetParam()(folder.path())); }
  // Declared before the engine, so it is destroyed after it: members go in reverse order, and the
  // folder outlasts the engine that uses a store in it.
  TempFolder folder;
  Engine engine;
};
}  // namespace

// The memory factory ignores the folder. With no name generator the cases are numbered in this
// order: /0 is the memory store and /1 the SQLite one.
INSTANTIATE_TEST_SUITE_P(
    Store, BothStores,
    ::testing::Values([](const fs::path&) -> std::unique_ptr<PrefStore> { return std::make_unique<MemoryPrefStore>(); },
                      [](const fs::path& f) -> std::unique_ptr<PrefStore> { return SqlitePrefStore::Open(f); }));

TEST_P(BothStores, AbsentReadsZeroAndValuesRoundTripExactly) {
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 0);
  EXPECT_EQ(PlayerPrefs::GetFloat("Music"), 0.f);
  EXPECT_FALSE(PlayerPrefs::HasKey("Coins"));
  WriteAllTestValues();
  EXPECT_TRUE(PlayerPrefs::HasKey("int_0"));
  ExpectAllTestValues();
}

TEST_P(BothStores, SettingTheOtherTypeReplacesTheEntry) {
  PlayerPrefs::SetInt("Sound", 1);
  PlayerPrefs::SetFloat("Sound", 0.75f);
  // The entry is now a float, and asking for it as an int gives 0 rather than a converted value.
  EXPECT_EQ(PlayerPrefs::GetInt("Sound"), 0);
  EXPECT_EQ(PlayerPrefs::GetFloat("Sound"), 0.75f);
  auto all = engine.prefs().All();
  // A single entry shows that the float took the int's place; a store that kept one entry per key
  // and type would have two here.
  ASSERT_EQ(all.size(), 1u);
  EXPECT_TRUE(std::holds_alternative<float>(all[0].second));
}

TEST(SqlitePrefStore, EveryValueAndTypeSurvivesReopening) {
  TempFolder folder;
  {
    // The inner scope ends this engine before the next one opens the same folder, so what is read
    // below has to come from the file.
    Engine engine;
    engine.SetPrefs(SqlitePrefStore::Open(folder.path()));
    WriteAllTestValues();
    PlayerPrefs::SetFloat("int_0", 2.5f);  // the type change must persist too
  }
  Engine engine;
  engine.SetPrefs(SqlitePrefStore::Open(folder.path()));
  EXPECT_EQ(PlayerPrefs::GetFloat("int_0"), 2.5f);
  EXPECT_EQ(PlayerPrefs::GetInt("int_0"), 0);
  PlayerPrefs::SetInt("int_0", kInts[0]);
  ExpectAllTestValues();
  auto all = engine.prefs().All();
  // All() is expected in key order as std::string compares it, so the float_ keys come before the
  // int_ ones whatever order they were written in.
  EXPECT_TRUE(std::is_sorted(all.begin(), all.end(), [](auto& a, auto& b) { return a.first < b.first; }));
}

TEST(SqlitePrefStore, KeysAreDataNeverSql) {
  TempFolder folder;
  // Pasted into a statement as text, the quote would end the string literal and the rest would
  // drop the table. Reading Coins back after reopening shows that the table is still there.
  const std::string key = "x'); DROP TABLE prefs; --";
  {
    auto store = SqlitePrefStore::Open(folder.path());
    store->Set(key, 7);
    store->Set("Coins", 5);
  }
  auto store = SqlitePrefStore::Open(folder.path());
  EXPECT_EQ(store->Get(key), PrefValue(7));
  EXPECT_EQ(store->Get("Coins"), PrefValue(5));
}

namespace {
// Makes 5014 bytes, longer than the 100-byte header of a SQLite file but without the text such a
// header starts with.
void WriteGarbage(const fs::path& folder) {
  std::ofstream(PrefsFileIn(folder), std::ios::binary) << std::string(5000, '\x5a') << "not a database";
}

// A store that this build wrote, changed behind its back by SQL.
void RewriteWithSql(const fs::path& folder, const char* sql) {
  // The temporary store is destroyed at the end of this statement, before the second connection
  // opens the file. The Coins entry it leaves, with value 1, is also what the test of the overlong
  // key reads back.
  SqlitePrefStore::Open(folder)->Set("Coins", 1);
  sqlite3* db = nullptr;
  // A failed ASSERT returns from this helper only, not from the test that called it, and it needs
  // a function returning void.
  ASSERT_EQ(sqlite3_open(PrefsFileIn(folder).c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}
void PrefsWithoutItsColumns(const fs::path& folder) {
  RewriteWithSql(folder, "DROP TABLE prefs; CREATE TABLE prefs (name TEXT, amount)");
}
// Reading this view works and even yields a plausible Coins = 5, but SQLite refuses inserts into a
// plain view. A check that only reads would take it for a good store.
void PrefsIsAView(const fs::path& folder) {
  RewriteWithSql(folder, "DROP TABLE prefs; CREATE VIEW prefs AS SELECT 'Coins' AS key, 'int' AS type, 5 AS value");
}
// The column names are right, but nothing makes key unique, so one key could have several rows.
void PrefsWithoutAPrimaryKey(const fs::path& folder) {
  RewriteWithSql(folder, "DROP TABLE prefs; CREATE TABLE prefs (key TEXT, type TEXT, value)");
}
// The schema format number (bytes 44..47 of the header) of a newer SQLite than this build reads.
void UnsupportedFileFormat(const fs::path& folder) {
  SqlitePrefStore::Open(folder)->Set("Coins", 1);
  // Opening with in and out together keeps the existing contents; out alone would empty the file.
  // The length is passed to write because the literal begins with zero bytes, where a C string
  // would end.
  std::fstream file(PrefsFileIn(folder), std::ios::binary | std::ios::in | std::ios::out);
  file.seekp(44);
  file.write("\0\0\0\x09", 4);
}
// SQLite itself takes a file of zero bytes for a new, empty database and reports no error, so this
// case passes only if the store judges the size for itself.
void CutToNothing(const fs::path& folder) {
  SqlitePrefStore::Open(folder)->Set("Coins", 1);
  fs::resize_file(PrefsFileIn(folder), 0);
}
// No longer empty, yet far too short to hold the 100-byte header.
void CutToOneByte(const fs::path& folder) {
  SqlitePrefStore::Open(folder)->Set("Coins", 1);
  fs::resize_file(PrefsFileIn(folder), 1);
}

// A trigger that refuses every write of ours.
void ARaisingTrigger(const fs::path& folder) {
  // The columns and the Coins row are as the store left them, so reading shows nothing wrong; only
  // an attempted insert does.
  RewriteWithSql(folder, "CREATE TRIGGER no_writes BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END");
}

// With 2000 entries the file spans many pages. Cutting it to a third leaves the header whole while
// pages that the database counts on are gone. The inner scope closes the store first, so the size
// is taken from a finished file.
void TruncateARealStore(const fs::path& folder) {
  {
    auto store = SqlitePrefStore::Open(folder);
    for (int i = 0; i < 2000; ++i) store->Set("Item_" + std::to_string(i), i);
  }
  auto file = PrefsFileIn(folder);
  fs::resize_file(file, fs::file_size(file) / 3);
}

// Kinds that are not a file at all. Each link points outside the data folder, at `outside`: the
// test checks that nothing there changes and nothing is made there.
void ANamedPipe(const fs::path& folder, const fs::path&) { ASSERT_EQ(mkfifo(PrefsFileIn(folder).c_str(), 0600), 0); }
void AFolder(const fs::path& folder, const fs::path&) { fs::create_directory(PrefsFileIn(folder)); }
// Opening the path would follow the link into other.db, so MakeOutside has to have made that file
// before this runs.
void ALinkToAnotherProgramsStore(const fs::path& folder, const fs::path& outside) {
  fs::create_symlink(outside / "other.db", PrefsFileIn(folder));
}
// An open that may create files would follow the link and make absent.db outside the data folder,
// which the listing at the end of the test would show.
void ADanglingLink(const fs::path& folder, const fs::path& outside) {
  fs::create_symlink(outside / "absent.db", PrefsFileIn(folder));
}
// The two links name each other, so resolving the path fails with an error, while reading either
// link itself still works.
void ALinkLoop(const fs::path& folder, const fs::path&) {
  fs::create_symlink(folder / "loop", PrefsFileIn(folder));
  fs::create_symlink(PrefsFileIn(folder), folder / "loop");
}
void ALinkToAFolder(const fs::path& folder, const fs::path& outside) {
  fs::create_symlink(outside, PrefsFileIn(folder));
}
// Through the link the store would look like an empty file, and whatever was written to it would
// vanish.
void ALinkToTheNullDevice(const fs::path& folder, const fs::path&) {
  fs::create_symlink("/dev/null", PrefsFileIn(folder));
}

// Each case sets one of the two functions and leaves the other null; the test looks at odd first
// and calls damage only when odd is null.
struct DamageCase {
  const char* name;
  void (*damage)(const fs::path& folder);
  void (*odd)(const fs::path& folder, const fs::path& outside) = nullptr;  // in place of damage
};
class DamagedStore : public ::testing::TestWithParam<DamageCase> {};

// What a damaged entry is, to compare it before and after the move: a file's bytes, a link's
// target, or the kind of anything else (a named pipe is never opened).
std::string Fingerprint(const fs::path& path) {
  // symlink_status describes the link itself. A call that follows links would report the target,
  // and for a dangling link or a loop there is no target to report.
  const auto status = fs::symlink_status(path);
  if (fs::is_symlink(status)) return "link to " + fs::read_symlink(path).string();
  if (fs::is_regular_file(status)) return ReadBytes(path);
  return "kind " + std::to_string(static_cast<int>(status.type()));
}

// Another program's SQLite file, and a file that must not appear, outside the data folder.
std::string MakeOutside(const fs::path& outside) {
  sqlite3* db = nullptr;
  sqlite3_open((outside / "other.db").c_str(), &db);
  sqlite3_exec(db, "CREATE TABLE notes (text); INSERT INTO notes VALUES ('theirs')", nullptr, nullptr, nullptr);
  // Closed before the bytes are read, so the returned string is the finished file and can serve as
  // the baseline for later comparison.
  sqlite3_close(db);
  return ReadBytes(outside / "other.db");
}
std::vector<std::string> Listing(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  // A directory iterator gives names in no fixed order, so they are sorted to make listings
  // comparable.
  std::sort(names.begin(), names.end());
  return names;
}
}  // namespace

// The generator turns each name into part of the test's name, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedStore,
    ::testing::Values(DamageCase{"Garbage", WriteGarbage}, DamageCase{"TruncatedDatabase", TruncateARealStore},
                      DamageCase{"PrefsWithoutItsColumns", PrefsWithoutItsColumns},
                      DamageCase{"PrefsIsAView", PrefsIsAView},
                      DamageCase{"PrefsWithoutAPrimaryKey", PrefsWithoutAPrimaryKey},
                      DamageCase{"UnsupportedFileFormat", UnsupportedFileFormat},
                      DamageCase{"CutToNothing", CutToNothing}, DamageCase{"CutToOneByte", CutToOneByte},
                      DamageCase{"ARaisingTrigger", ARaisingTrigger}, DamageCase{"ANamedPipe", nullptr, ANamedPipe},
                      DamageCase{"AFolder", nullptr, AFolder},
                      DamageCase{"ALinkToAnotherProgramsStore", nullptr, ALinkToAnotherProgramsStore},
                      DamageCase{"ADanglingLink", nullptr, ADanglingLink}, DamageCase{"ALinkLoop", nullptr, ALinkLoop},
                      DamageCase{"ALinkToAFolder", nullptr, ALinkToAFolder},
                      DamageCase{"ALinkToTheNullDevice", nullptr, ALinkToTheNullDevice}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_P(DamagedStore, IsMovedAsideUntouchedAndAFreshStoreStarts) {
  TempFolder folder, outside;
  const std::string outsideBytes = MakeOutside(outside.path());
  // SQLite names a rollback journal by adding -journal to the database path. The state is noted
  // and compared later, since the machine may already have such a file.
  const bool nullJournalBefore = fs::exists("/dev/null-journal");  // what a followed link to the device makes
  if (GetParam().odd)
    GetParam().odd(folder.path(), outside.path());
  else
    GetParam().damage(folder.path());
  // Taken before the open, because the open moves the entry away from this path.
  const std::string damagedBytes = Fingerprint(PrefsFileIn(folder.path()));
  {
    LogCapture log;
    auto store = SqlitePrefStore::Open(folder.path());
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(log.Contains("damaged"));
    EXPECT_EQ(log.lines().at(0).type, LogType::Warning);
    EXPECT_TRUE(store->All().empty());
    store->Set("Coins", 42);
  }
  auto aside = MovedAside(folder.path());
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(Fingerprint(aside[0]), damagedBytes);
  // The second open must log nothing: the fresh store has to count as good, or every start would
  // move aside the one before it.
  LogCapture log;
  auto reopened = SqlitePrefStore::Open(folder.path());
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(reopened->Get("Coins"), PrefValue(42));
  EXPECT_EQ(ReadBytes(outside.path() / "other.db"), outsideBytes);
  EXPECT_EQ(Listing(outside.path()), std::vector<std::string>{"other.db"});
  EXPECT_EQ(fs::exists("/dev/null-journal"), nullJournalBefore);
}

// A journal, shared-memory or lock file beside a good store that is a link, a folder or a named
// pipe is moved aside, never followed nor waited on; the store keeps its values and its writes.
TEST(SqlitePrefStore, CompanionsThatAreNotFilesAreMovedAsideAndTheStoreKept) {
  struct Kind {
    const char* name;
    void (*make)(const fs::path& at, const fs::path& outside);
  };
  const Kind kinds[] = {
      {"a link", [](const fs::path& at, const fs::path& outside) { fs::create_symlink(outside / "other.db", at); }},
      {"a dangling link", [](const fs::path& at, const fs::path& outside) { fs::create_symlink(outside / "x", at); }},
      {"a link to the null device", [](const fs::path& at, const fs::path&) { fs::create_symlink("/dev/null", at); }},
      {"a folder", [](const fs::path& at, const fs::path&) { fs::create_directory(at); }},
      {"a named pipe", [](const fs::path& at, const fs::path&) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
  };
  // Four suffixes and five kinds make 20 combinations, each with its own folders so that nothing
  // carries over.
  for (const char* suffix : {"-wal", "-shm", "-journal", ".lock"})
    for (const Kind& kind : kinds) {
      SCOPED_TRACE(std::string(suffix) + " is " + kind.name);
      TempFolder folder, outside;
      const std::string outsideBytes = MakeOutside(outside.path());
      SqlitePrefStore::Open(folder.path())->Set("Coins", 5);
      const fs::path companion = PrefsFileIn(folder.path()).string() + suffix;
      std::error_code ec;
      // The path must be free before the link, folder or pipe is made there. Whether the closed
      // store left a companion varies, and the error_code form does not throw if removal fails.
      fs::remove(companion, ec);
      kind.make(companion, outside.path());
      const std::string before = Fingerprint(companion);
      {
        LogCapture log;
        auto store = SqlitePrefStore::Open(folder.path());
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->Get("Coins"), PrefValue(5));
        store->Set("Coins", 6);
        EXPECT_TRUE(store->lastWriteSaved());
        EXPECT_TRUE(log.Contains("not a file; moved it to")) << (log.lines().empty() ? "" : log.lines()[0].text);
      }
      // A fresh open has to find 6, which shows that the write reached the file and was not merely
      // held by the earlier store.
      EXPECT_EQ(SqlitePrefStore::Open(folder.path())->Get("Coins"), PrefValue(6));
      bool keptAside = false;
      for (const auto& e : fs::directory_iterator(folder.path()))
        if (e.path().filename().string().starts_with("prefs.db.corrupt-") && e.path().string().ends_with(suffix))
          keptAside = Fingerprint(e.path()) == before;
      EXPECT_TRUE(keptAside);
      EXPECT_EQ(ReadBytes(outside.path() / "other.db"), outsideBytes);
      EXPECT_EQ(Listing(outside.path()), std::vector<std::string>{"other.db"});
    }
}

// A stored key reaches the terminal escaped, and what the store cannot do is said with the log off.
TEST(SqlitePrefStore, StoredKeysAreEscapedAndProblemsReportedWithTheLogSwitchedOff) {
  TempFolder folder;
  // The row says int but holds text, so the store has something to report, and the report has to
  // name a key that contains an escape character.
  RewriteWithSql(folder.path(), "INSERT INTO prefs VALUES (char(27) || '[31mRed', 'int', 'text')");
  LogCapture log;
  Debug::SetLogEnabled(false);
  auto store = SqlitePrefStore::Open(folder.path());
  // The escape character must appear as the four visible characters \x1b; the loop below then
  // checks that no logged line has the raw byte.
  EXPECT_TRUE(log.Contains("preference '\\x1b[31mRed'")) << (log.lines().empty() ? "" : log.lines()[0].text);
  for (const auto& line : log.lines()) EXPECT_EQ(line.text.find('\x1b'), std::string::npos) << line.text;
}

TEST(SqlitePrefStore, AKeyOverTheBoundIsLeftInTheFileAndReadsAsAbsent) {
  TempFolder folder;
  // One byte over the bound: the message expected below says 257 bytes, so the bound is 256.
  const std::string huge(kMaxPrefKeyBytes + 1, 'k');
  RewriteWithSql(folder.path(), ("INSERT INTO prefs VALUES ('" + huge + "', 'int', 5)").c_str());
  LogCapture log;
  auto store = SqlitePrefStore::Open(folder.path());
  EXPECT_EQ(store->Get(huge), std::nullopt);
  // Coins comes from RewriteWithSql. One key that cannot be loaded must not cost the others.
  EXPECT_EQ(store->Get("Coins"), PrefValue(1));
  EXPECT_TRUE(log.Contains("257 bytes")) << (log.lines().empty() ? "" : log.lines()[0].text);
}

TEST(SqlitePrefStore, AFolderThatCannotBeMadeFallsBackToMemoryWithAMessage) {
  TempFolder scratch;
  std::ofstream(scratch.path() / "a-file") << "x";
  // A regular file cannot have a folder inside it, so making this path fails even for root, whom
  // permissions would not stop.
  const fs::path impossible = scratch.path() / "a-file" / "quillfen";
  LogCapture log;
  auto store = OpenPrefStore(impossible);
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->Describe(), "memory");
  ASSERT_FALSE(log.lines().empty());
  EXPECT_EQ(log.lines()[0].type, LogType::Error);
  EXPECT_TRUE(log.Contains(impossible.string()));
  // No problem is reported until a change has been made that will not be kept; after the Set
  // below, the text names the folder.
  EXPECT_EQ(store->SaveProblem(), "");
  store->Set("Coins", 3);
  EXPECT_EQ(store->Get("Coins"), PrefValue(3));
  EXPECT_NE(store->SaveProblem().find(impossible.string()), std::string::npos);
}

// A write the disk refuses (here: a file-size limit, as a full disk would) is logged and the
// value stays readable for the session. Runs in a child so the limit stays there.
namespace {
[[noreturn]] void WriteUntilTheDiskRefuses(const fs::path& folder) {
  auto store = SqlitePrefStore::Open(folder);
  // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the write
  // fail with an error that the store can handle.
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{64 * 1024, 64 * 1024};
  setrlimit(RLIMIT_FSIZE, &limit);
  LogCapture log;
  int i = 0;
  // Stops after the first refused write. The increment runs before the condition is tested again,
  // so the refused key is i - 1: if Key_40 fails, i is 41 when the loop ends.
  for (; i < 5000 && store->lastWriteSaved(); ++i) store->Set("Key_" + std::to_string(i), i);
  bool kept = store->Get("Key_" + std::to_string(i - 1)) == PrefValue(i - 1);
  bool saysWhy =
      log.Contains("the disk is full") && !log.Contains("disk I/O error") && store->SaveProblem() == "the disk is full";
  // Leaves at once without running destructors, so the store is not closed under the limit. The
  // status is 0 only if every check held, and that is all the parent test sees.
  std::_Exit(!store->lastWriteSaved() && kept && saysWhy && log.Contains("kept in memory") ? 0 : 1);
}

// Opened on a disk with no room for the journal, the store still loads what it holds.
[[noreturn]] void OpenWithNoRoomLeft(const fs::path& folder) {
  SqlitePrefStore::Open(folder)->Set("Coins", 640);
  std::signal(SIGXFSZ, SIG_IGN);
  // The limit stops writes past 512 bytes but not reads, so the values saved above can still be
  // loaded.
  const rlimit limit{512, 512};
  setrlimit(RLIMIT_FSIZE, &limit);
  LogCapture log;
  auto store = SqlitePrefStore::Open(folder);
  const bool loaded = store && store->Get("Coins") == PrefValue(640);
  std::_Exit(loaded && log.Contains("the disk is full") && log.Contains("changes will not be kept") ? 0 : 1);
}
}  // namespace

namespace {
// A new store on a disk with no room: no empty file is left for the next start to take for a damaged
// store, the reason is the disk, and the limit's signal does not end the process.
[[noreturn]] void CreateWithNoRoomLeft(const fs::path& folder) {
  // Unlike the two functions above, this one leaves SIGXFSZ at its default, so the store has to
  // cope with the signal itself; otherwise the child would die of it and not exit with 0.
  const rlimit limit{512, 512};
  setrlimit(RLIMIT_FSIZE, &limit);
  LogCapture log;
  std::string refusal;
  const bool refused = SqlitePrefStore::Open(folder, nullptr, &refusal) == nullptr;
  std::error_code ec;
  const bool nothingLeft = !fs::exists(PrefsFileIn(folder), ec);
  std::_Exit(refused && refusal == "the disk is full" && nothingLeft && !log.Contains("damaged") ? 0 : 1);
}
}  // namespace

TEST(SqlitePrefStoreDeathTest, ANewStoreOnAFullDiskSaysSoAndLeavesNoFile) {
  TempFolder folder;
  // EXPECT_EXIT runs the call in a child process, so the file-size limit ends with that child and
  // later tests can write as usual.
  EXPECT_EXIT(CreateWithNoRoomLeft(folder.path()), ::testing::ExitedWithCode(0), "");
}

namespace {
// A store as a killed game leaves it: its writes still in the WAL, one commit per value.
void LeaveInTheWal(const fs::path& folder, int commits) {
  TempFolder live;
  auto store = SqlitePrefStore::Open(live.path());
  for (int i = 0; i < commits; ++i) store->Set("Key_" + std::to_string(i), i + 1);
  // Copied while the store is still open: when the last connection closes, SQLite normally moves
  // the WAL into the main file and deletes it. Both files are needed, as the WAL holds commits the
  // main file lacks.
  fs::copy_file(PrefsFileIn(live.path()), PrefsFileIn(folder));
  fs::copy_file(PrefsFileIn(live.path()).string() + "-wal", PrefsFileIn(folder).string() + "-wal");
}
void FlipByte(const fs::path& file, std::streamoff at) {
  std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
  f.seekg(at);
  char c = 0;
  f.get(c);
  // A file stream needs a seek between reading and writing, and get has moved the position on by
  // one. The XOR with a nonzero value makes the new byte differ from the old one.
  f.seekp(at);
  f.put(static_cast<char>(c ^ 0x5a));
}
}  // namespace

// SQLite replays a WAL only up to its first bad frame and writes over the rest; committed frames
// past the damage are kept in a copy beside the store before it opens.
TEST(SqlitePrefStore, ADamagedWalIsCopiedAsideBeforeSqliteDropsItsCommits) {
  struct Case {
    const char* name;
    std::streamoff at;  // the byte flipped
    const char* says;
  };
  // A WAL has a 32-byte header, then frames of a 24-byte header and a page, here 4096 bytes. Byte
  // 16 is in the header's salt. The other offset is 4376: the second frame's page starts at 32 +
  // 24 + 4096 + 24 = 4176, and the flip is 200 bytes into it, with later commits after it.
  for (const Case& c :
       {Case{"header salt", 16, "its header is damaged"},
        Case{"a frame's page", 32 + 24 + 4096 + 24 + 200, "a frame is damaged before a later commit"}}) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    LeaveInTheWal(folder.path(), 20);
    const fs::path wal = PrefsFileIn(folder.path()).string() + "-wal";
    FlipByte(wal, c.at);
    // Read after the flip and before the open, since the open and the Set below may change the
    // WAL; the copy must match this state.
    const std::string damaged = ReadBytes(wal);
    LogCapture log;
    auto store = SqlitePrefStore::Open(folder.path());
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(log.Contains(c.says)) << (log.lines().empty() ? "" : log.lines()[0].text);
    EXPECT_TRUE(log.Contains("kept a copy"));
    store->Set("Coins", 1);
    bool kept = false;
    for (const auto& e : fs::directory_iterator(folder.path()))
      if (e.path().filename().string().starts_with("prefs.db.corrupt-") && e.path().string().ends_with("-wal"))
        kept = ReadBytes(e.path()) == damaged;
    EXPECT_TRUE(kept);
  }
  // A WAL whose last transaction was cut by a kill before its commit is no damage.
  TempFolder torn;
  LeaveInTheWal(torn.path(), 3);
  const fs::path wal = PrefsFileIn(torn.path()).string() + "-wal";
  // Cuts into the last frame, which belongs to the commit of Key_2. Key_1 was committed before it
  // and must still read 2, as LeaveInTheWal stores i + 1.
  fs::resize_file(wal, fs::file_size(wal) - 100);
  LogCapture log;
  auto store = SqlitePrefStore::Open(torn.path());
  EXPECT_EQ(store->Get("Key_1"), PrefValue(2));
  EXPECT_FALSE(log.Contains("damaged"));
}

TEST(SqlitePrefStoreDeathTest, AStoreOnAFullDiskLoadsItsValuesReadOnly) {
  TempFolder folder;
  EXPECT_EXIT(OpenWithNoRoomLeft(folder.path()), ::testing::ExitedWithCode(0), "");
}

TEST(SqlitePrefStoreDeathTest, AFailedWriteOnAFullDiskSaysTheDiskIsFullAndKeepsTheValueInMemory) {
  TempFolder folder;
  EXPECT_EXIT(WriteUntilTheDiskRefuses(folder.path()), ::testing::ExitedWithCode(0), "");
}

// The folder's store loads read-only: its values are there, the warning says changes are not kept,
// and nothing in the file changes.
TEST(SqlitePrefStore, AStoreInAReadOnlyFolderLoadsItsValuesAndKeepsNoChanges) {
  TempFolder folder;
  SqlitePrefStore::Open(folder.path())->Set("Coins", 750);
  {
    LogCapture log;
    auto store = SqlitePrefStore::Open(folder.path(), ReadOnlyVfs::Name());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->Get("Coins"), PrefValue(750));
    EXPECT_TRUE(log.Contains("changes will not be kept")) << (log.lines().empty() ? "" : log.lines()[0].text);
    // Loading read-only is not yet a problem to report; only the refused Set below makes it one.
    EXPECT_EQ(store->SaveProblem(), "");
    store->Set("Coins", 1);
    EXPECT_FALSE(store->lastWriteSaved());
    EXPECT_EQ(store->SaveProblem(), "the folder is read-only");
    // The new value holds for this session only: it reads 1 here, while the reopened store at the
    // end still finds 750 in the file.
    EXPECT_EQ(store->Get("Coins"), PrefValue(1));
    EXPECT_TRUE(MovedAside(folder.path()).empty());
  }
  EXPECT_EQ(SqlitePrefStore::Open(folder.path())->Get("Coins"), PrefValue(750));
}

TEST(SqlitePrefStore, AReadOnlyFolderWithoutAStoreFallsBackToMemoryThatSaysWhy) {
  TempFolder folder;
  LogCapture log;
  // There is no file to load and none can be made, so Open gives null, where the read-only folder
  // that had a store still gave one.
  EXPECT_EQ(SqlitePrefStore::Open(folder.path(), ReadOnlyVfs::Name()), nullptr);
  EXPECT_TRUE(log.Contains("the folder is read-only"));
}

namespace {
struct FolderCase {
  const char* option;
  const char* dataDirEnv;
  const char* xdgDataHome;
  const char* home;
  const char* expected;
};
}  // namespace

TEST(DataFolder, OptionThenEnvironmentThenXdgThenHome) {
  // Each of the first three rows drops the source that won before it. The option and
  // QUILLFEN_DATA_DIR are used as given, while the XDG and home folders get a quillfen folder
  // added. The relative XDG path is passed over in favour of home.
  const FolderCase cases[] = {
      {"/opt/d", "/env/d", "/xdg", "/home/p", "/opt/d"},
      {nullptr, "/env/d", "/xdg", "/home/p", "/env/d"},
      {nullptr, nullptr, "/xdg", "/home/p", "/xdg/quillfen"},
      {nullptr, nullptr, "relative/xdg", "/home/p", "/home/p/.local/share/quillfen"},
      {nullptr, "", nullptr, "/home/p", "/home/p/.local/share/quillfen"},
  };
  for (const auto& c : cases) {
    // A null entry must become nullopt, because building a std::string from a null pointer is
    // undefined. HOME is set in every row, so it needs no such test.
    ScopedEnv dataDir("QUILLFEN_DATA_DIR", c.dataDirEnv ? std::optional<std::string>(c.dataDirEnv) : std::nullopt);
    ScopedEnv xdg("XDG_DATA_HOME", c.xdgDataHome ? std::optional<std::string>(c.xdgDataHome) : std::nullopt);
    ScopedEnv home("HOME", std::string(c.home));
    auto option = c.option ? std::optional<fs::path>(c.option) : std::nullopt;
    EXPECT_EQ(ResolveDataFolder(option), fs::path(c.expected)) << c.expected;
  }
  EXPECT_EQ(PrefsFileIn("/d"), fs::path("/d/prefs.db"));
}
