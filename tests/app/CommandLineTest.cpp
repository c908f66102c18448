// The quillfen binary as a player or a script runs it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <tuple>

#include "app/ShellCommand.h"
#include "platform/TestEnvironment.h"
#include "platform/prefs/SqlitePrefStore.h"

extern char** environ;

namespace {
// The exit code stays -1 when the process could not be started or was ended by a signal, so
// neither can pass for a real exit status.
struct Result {
  int exitCode = -1;
  std::string out;
  std::string err;
};

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Quillfen : public ::testing::Test {
 protected:
  // Runs the binary with these arguments (no shell), output captured in files.
  Result Run(std::vector<std::string> args) {
    // The path goes first because argv[0] is both the program's name and the file that posix_spawn
    // starts, with no search of PATH.
    args.insert(args.begin(), QUILLFEN_BINARY);
    std::vector<char*> argv;
    // These pointers lead into the strings of args, so args must not change from here until the
    // spawn. The null pointer after them ends the list, as exec requires.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto outFile = scratch.path() / "stdout", errFile = scratch.path() / "stderr";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Files rather than pipes: the child can write any amount without waiting for a reader.
    // O_TRUNC lets a later Run in the same test reuse the names, and earlier results keep their
    // own copies of the text.
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    Result r;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
      int status = 0;
      // Waiting for the child before reading the files means that its output is complete when they
      // are read.
      waitpid(pid, &status, 0);
      r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    r.out = ReadFile(outFile);
    r.err = ReadFile(errFile);
    return r;
  }
  // Runs one prefs command on the test's data folder. Each call is a new process, so a value that
  // a later call sees has been through the store on disk.
  Result Prefs(std::vector<std::string> words) {
    words.insert(words.begin(), {"--data-dir", data.path().string(), "prefs"});
    return Run(words);
  }

  // Captured output has a folder apart from the data folder, so a test that inspects or remounts
  // the data finds only the store in it.
  TempFolder scratch;
  TempFolder data;
};
}  // namespace

TEST_F(Quillfen, VersionAndHelp) {
  auto version = Run({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  // regex_match must cover the whole output, so an extra line or a missing final newline fails as
  // well.
  EXPECT_TRUE(std::regex_match(version.out, std::regex("quillfen [0-9]+\\.[0-9]+\\.[0-9]+\n"))) << version.out;

  auto help = Run({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  for (const char* word : {"--help", "--version", "--data-dir", "--headless", "--seed", "--frames", "--seconds",
                           "--scene", "--memory-store", "prefs list", "get KEY", "set KEY VALUE"})
    EXPECT_NE(help.out.find(word), std::string::npos) << word;
}

TEST_F(Quillfen, PrefsSetGetList) {
  EXPECT_EQ(Prefs({"set", "Coins", "300"}).exitCode, 0);
  EXPECT_EQ(Prefs({"set", "Sound", "0.1"}).exitCode, 0);
  auto keepsFloat = Prefs({"set", "Sound", "1"});  // an existing float stays a float
  EXPECT_EQ(keepsFloat.exitCode, 0);
  EXPECT_EQ(keepsFloat.out, "Sound float 1\n");
  EXPECT_EQ(Prefs({"set", "Env_Unlocked_1", "-2"}).exitCode, 0);

  auto get = Prefs({"get", "Coins"});
  EXPECT_EQ(get.exitCode, 0);
  EXPECT_EQ(get.out, "300\n");
  auto list = Prefs({"list"});
  EXPECT_EQ(list.exitCode, 0);
  // The order is by key and not by time of writing: Sound was set before Env_Unlocked_1 but is
  // listed after it.
  EXPECT_EQ(list.out, "Coins int 300\nEnv_Unlocked_1 int -2\nSound float 1\n");

  auto absent = Prefs({"get", "Hat_3"});
  // An absent key exits with 1, a well-formed question with no answer, while the unknown word and
  // the missing key below are misuse and exit with 2.
  EXPECT_EQ(absent.exitCode, 1);
  EXPECT_TRUE(absent.out.empty());
  EXPECT_NE(absent.err.find("Hat_3"), std::string::npos);
  EXPECT_EQ(Prefs({"frobnicate"}).exitCode, 2);
  EXPECT_EQ(Prefs({"get"}).exitCode, 2);
}

TEST_F(Quillfen, PrefsRefusesValuesThatAreNotNumbersOfTheKeysType) {
  ASSERT_EQ(Prefs({"set", "Coins", "5"}).exitCode, 0);
  ASSERT_EQ(Prefs({"set", "Mystery", "5"}).exitCode, 0);  // unknown to the game: an integer is an int
  // The edges matter here: 2147483648 is one more than a 32-bit int holds, and 1e99 is a valid
  // double but far above the largest float, about 3.4e38. Mystery refuses 2.5 because the store
  // already holds it as an int.
  const std::tuple<const char*, const char*, const char*> refused[] = {
      {"Music", "loud", "float"}, {"Music", "nan", "float"},      {"Music", "1e99", "float"},
      {"Music", "", "float"},     {"Coins", "2147483648", "int"}, {"Coins", "2.5", "int"},
      {"Hat_2", "1.5", "int"},    {"Tutorial_0", "yes", "int"},   {"Mystery", "2.5", "int"}};
  for (const auto& [key, value, type] : refused) {
    auto r = Prefs({"set", key, value});
    EXPECT_EQ(r.exitCode, 2) << key << " " << value;
    EXPECT_NE(r.err.find(type), std::string::npos) << key << " " << value << ": " << r.err;
  }
  // A refused set leaves no trace: Music, Hat_2 and Tutorial_0 were not created, and Coins still
  // holds 5.
  EXPECT_EQ(Prefs({"list"}).out, "Coins int 5\nMystery int 5\n");
}

TEST_F(Quillfen, PrefsWritesTheTypeTheGameReads) {
  // A whole number for a volume must still be a float: the game would read an int as silence.
  // A store that holds one already (an older command wrote it) is mended.
  SqlitePrefStore::Open(data.path())->Set("Sound", std::int32_t{1});
  // The key decides the type before the text does, so "1" becomes a float for Sound and an int for
  // Env_Unlocked_2. Skin_01 has no type of its own, so the decimal point in 2.5 makes it a float.
  const std::tuple<const char*, const char*, const char*> written[] = {
      {"Sound", "1", "Sound float 1\n"},
      {"Music", "0", "Music float 0\n"},
      {"Coins", "-0", "Coins int 0\n"},
      {"Env_Unlocked_2", "1", "Env_Unlocked_2 int 1\n"},
      {"Skin", "3", "Skin int 3\n"},
      {"Glasses_10", "1", "Glasses_10 int 1\n"},
      {"Skin_01", "2.5", "Skin_01 float 2.5\n"}};  // not a composite key of the game: today's rule
  for (const auto& [key, value, line] : written) {
    auto r = Prefs({"set", key, value});
    EXPECT_EQ(r.exitCode, 0) << key << " " << value << ": " << r.err;
    EXPECT_EQ(r.out, line);
  }
}

TEST_F(Quillfen, PrefsRefusesKeysThatAreEmptyTooLongOrHoldControlCharacters) {
  // The lengths sit on the limit: 257 bytes is refused here and 256 is accepted after the loop.
  // The other keys hold a newline, an escape and a delete character.
  for (const std::string& key : {std::string(), std::string(257, 'k'), std::string("Co\nins"),
                                 std::string("\x1b[2JCoins"), std::string("Coins\x7f")}) {
    // Reading is held to the same rule as writing: a get of such a key exits with 2 rather than
    // the 1 of an absent key.
    for (auto words : {std::vector<std::string>{"set", key, "1"}, std::vector<std::string>{"get", key}}) {
      auto r = Prefs(words);
      EXPECT_EQ(r.exitCode, 2) << words[0] << " of a key of " << key.size() << " bytes";
      EXPECT_NE(r.err.find("refused"), std::string::npos) << r.err;
      // The message may describe the key but must not repeat its raw escape byte, which a terminal
      // would act on.
      EXPECT_EQ(r.err.find('\x1b'), std::string::npos);
    }
  }
  EXPECT_EQ(Prefs({"set", std::string(256, 'k'), "1"}).exitCode, 0);
}

TEST_F(Quillfen, PrefsListNeverPrintsRawControlCharacters) {
  // The key goes in through the store itself, because the set command would refuse it.
  SqlitePrefStore::Open(data.path())->Set("Bad\x1b[31m\nKey\t", 3);
  auto list = Prefs({"list"});
  EXPECT_EQ(list.exitCode, 0);
  // Each control character comes out as a backslash, an x and two hex digits, so the newline is
  // \x0a and the entry stays on one line. The printable "[31m" after the escape is left as it is.
  EXPECT_EQ(list.out, "Bad\\x1b[31m\\x0aKey\\x09 int 3\n");
}

TEST_F(Quillfen, AnEmptyDataDirIsAnError) {
  auto r = Run({"--data-dir", "", "prefs", "list"});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("--data-dir"), std::string::npos) << r.err;
}

// The limit on file size stands in for a full disk: writes fail as they would with no space.
TEST_F(Quillfen, AFlowThatCouldNotSaveFailsAndSaysTheDiskIsFull) {
  // An ignored signal stays ignored across exec, so a write past the limit returns an error to the
  // game instead of raising SIGXFSZ. The exec also puts the game in the shell's place, which makes
  // the exit code its own.
  const std::string command = "trap '' XFSZ; ulimit -f 16; exec " + std::string(QUILLFEN_BINARY) +
                              " --headless --flow --seed 4 --data-dir " + data.path().string() + " 2>" +
                              (scratch.path() / "err").string();
  const ShellResult r = RunShell(command);
  const std::string err = ReadFile(scratch.path() / "err");
  EXPECT_EQ(r.exitCode, 1) << r.out << err;
  EXPECT_NE(r.out.find("flow=failed"), std::string::npos) << r.out;
  EXPECT_NE(err.find("the disk is full"), std::string::npos) << err;
  // SQLite's generic wording must not reach the player in place of the real cause.
  EXPECT_EQ(err.find("disk I/O error"), std::string::npos) << err;
}

// Without the shell's trap: a file-size limit fails the writes, it does not end the game.
TEST_F(Quillfen, AFileSizeLimitFailsTheWritesAndTheRunSaysSo) {
  // The default action of SIGXFSZ ends the process, so an exit code of 1 together with the message
  // shows that the game dealt with the signal itself.
  const std::string command = "ulimit -f 16; exec " + std::string(QUILLFEN_BINARY) +
                              " --headless --flow --seed 4 --data-dir " + data.path().string() + " 2>" +
                              (scratch.path() / "err").string();
  const ShellResult r = RunShell(command);
  const std::string err = ReadFile(scratch.path() / "err");
  EXPECT_EQ(r.exitCode, 1) << r.out << err;
  EXPECT_NE(err.find("the disk is full"), std::string::npos) << err;
}

// A real read-only mount (a private one, where the system lets root make it): the reason is the
// folder, and a WAL without its -shm beside it is read in full.
TEST_F(Quillfen, AReadOnlyMountSaysSoAndStillReadsAWalWithoutItsSharedMemoryFile) {
  // A trial run finds out whether a private mount namespace can be made here. Where it cannot, the
  // test is skipped rather than failed.
  if (RunShell("unshare -m true 2>/dev/null && echo yes").out != "yes\n") GTEST_SKIP() << "no mount namespaces here";
  // Binding the folder onto itself makes it a mount point, which the second mount can then turn
  // read-only. Both happen inside the private namespace, so the test can still write to the folder
  // between calls. The words in `what` land inside single quotes and must hold none themselves.
  auto readOnly = [&](const std::string& what) {
    const std::string dir = data.path().string();
    return RunShell("unshare -m sh -c 'mount --bind " + dir + " " + dir + " && mount -o remount,ro,bind " + dir + " " +
                    dir + " && exec " + QUILLFEN_BINARY + " --data-dir " + dir + " " + what + "' 2>" +
                    (scratch.path() / "err").string());
  };
  // The folder is still empty, so there is no database to read and none can be created.
  const ShellResult empty = readOnly("prefs list");
  EXPECT_EQ(empty.exitCode, 1);
  EXPECT_NE(ReadFile(scratch.path() / "err").find("the folder is read-only"), std::string::npos)
      << ReadFile(scratch.path() / "err");

  {  // a game killed with its last writes in the WAL
    TempFolder live;
    // The store must stay open during the copies: when the last connection closes, SQLite moves
    // the WAL into the database and deletes it. It is declared after its folder so that it closes
    // before the folder is removed.
    auto store = SqlitePrefStore::Open(live.path());
    for (int i = 0; i < 3; ++i) store->Set("Key_" + std::to_string(i), i + 1);
    std::filesystem::copy_file(live.path() / "prefs.db", data.path() / "prefs.db");
    // The -shm file is left behind on purpose. SQLite normally builds it again beside the
    // database, which a read-only folder does not allow.
    std::filesystem::copy_file(live.path() / "prefs.db-wal", data.path() / "prefs.db-wal");
  }
  const ShellResult list = readOnly("prefs list");
  EXPECT_EQ(list.exitCode, 0) << ReadFile(scratch.path() / "err");
  EXPECT_EQ(list.out, "Key_0 int 1\nKey_1 int 2\nKey_2 int 3\n");
}

// Some of these options are known but lack their partner: --frames needs --headless, and --rounds
// needs --flow as well. The rest are unknown words, or numbers that are malformed or out of range,
// such as zero rounds.
TEST_F(Quillfen, UnknownOptionsAndBadNumbersPrintTheUsage) {
  for (std::vector<std::string> args : {std::vector<std::string>{"--fly"},
                                        {"--headless", "--frames", "ten"},
                                        {"--headless", "--seconds", "-1"},
                                        {"--frames", "10"},
                                        {"jump"},
                                        {"--headless", "--rounds", "3"},
                                        {"--headless", "--flow", "--rounds", "0"}}) {
    auto r = Run(args);
    EXPECT_EQ(r.exitCode, 2) << args[0];
    EXPECT_NE(r.err.find("usage:"), std::string::npos) << args[0];
  }
}

// A trace that cannot be made is a bad argument (2); one that cannot be written in full fails the
// run (1); either way one line says so. An empty scene name is a bad argument too.
TEST_F(Quillfen, TracesThatCannotBeWrittenAndEmptyNamesSayOneLineAndFail) {
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    const char* says;
  };
  const std::string missing = (scratch.path() / "missing" / "t.jsonl").string();
  // /dev/full opens normally but fails each write with "No space left on device", which gives the
  // failure during the run. The path in a folder that does not exist fails at opening, before the
  // run.
  for (const Case& c : {Case{{"--headless", "--match", "--seed", "3", "--trace", "/dev/full"}, 1, "No space left"},
                        Case{{"--headless", "--match", "--seed", "3", "--trace", missing}, 2, missing.c_str()},
                        Case{{"--headless", "--scene", "", "--memory-store"}, 2, "--scene: the scene name"},
                        Case{{"--headless", "--match", "--trace", ""}, 2, "--trace: the file name"}}) {
    const Result r = Run(c.args);
    EXPECT_EQ(r.exitCode, c.exitCode) << c.args.back() << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    // A bad argument also prints the usage, so only the text before it is counted. The newline
    // that the search matches is cut off too: "problem", newline, blank line, "usage:" leaves
    // exactly one newline. Without a usage text the whole of stderr must be one line.
    const auto usage = r.err.find("\nusage:");
    const std::string said = usage == std::string::npos ? r.err : r.err.substr(0, usage);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << "one line: " << r.err;
  }
}

// The flow's own sums stop at the int range as the game's do.
TEST_F(Quillfen, AFlowOnABalanceNearTheTopOfTheRangeChecksOut) {
  // This balance is 47 below the largest int, 2147483647, so a gain of more than 47 coins has to
  // stop at the top in the game and in the flow's own check alike.
  ASSERT_EQ(Prefs({"set", "Coins", "2147483600"}).exitCode, 0);
  const Result r = Run({"--headless", "--flow", "--seed", "4", "--data-dir", data.path().string()});
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("flow=ok"), std::string::npos) << r.out;
}

TEST_F(Quillfen, HeadlessRunsTheFramesAndSummarises) {
  auto r = Run({"--headless", "--frames", "10", "--seed", "7", "--data-dir", data.path().string()});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  // Ten frames at 60 a second are 0.1667 s, printed as 0.167. The wall time is the one field that
  // may vary between runs, so it alone is matched by a pattern.
  EXPECT_TRUE(
      std::regex_match(r.out, std::regex("scene=Startup frames=10 game_seconds=0\\.167 wall_ms=[0-9.]+ seed=7\n")))
      << r.out;

  auto seconds = Run({"--headless", "--seconds", "2", "--scene", "MainMenu", "--memory-store"});
  EXPECT_EQ(seconds.exitCode, 0);
  // Here the count is derived the other way: 2 seconds at 60 frames a second give 120 frames.
  EXPECT_NE(seconds.out.find("scene=MainMenu frames=120 game_seconds=2.000"), std::string::npos) << seconds.out;

  auto unknown = Run({"--headless", "--scene", "Moon", "--memory-store"});
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_NE(unknown.err.find("Moon"), std::string::npos);
}

// It runs, but the start-up's writes are not kept, so it does not exit as a success.
TEST_F(Quillfen, HeadlessRunsOnInMemoryPrefsWhenTheDataFolderIsUnusable) {
  // A regular file stands where a parent folder is needed, so the data folder cannot be created
  // even by root, whom permission bits would not stop.
  std::ofstream(scratch.path() / "a-file") << "x";
  const auto unusable = scratch.path() / "a-file" / "data";
  auto r = Run({"--headless", "--frames", "1", "--data-dir", unusable.string()});
  EXPECT_EQ(r.exitCode, 1);
  // The frame still ran, so the failure shows in the exit code and in the message, which names the
  // folder and says that the prefs are in memory.
  EXPECT_NE(r.out.find("frames=1"), std::string::npos) << r.out;
  EXPECT_NE(r.err.find("progress could not be saved"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find(unusable.string()), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("in memory"), std::string::npos) << r.err;
}
