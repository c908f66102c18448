// Many processes that start at once on the same damaged store: one moves it aside, and none moves
// aside the fresh store another has just made, so every process's write is in the one store.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "platform/TestEnvironment.h"
#include "platform/prefs/DataFolder.h"
#include "platform/prefs/SqlitePrefStore.h"

namespace fs = std::filesystem;

namespace {
constexpr int kRounds = 6;
constexpr int kProcesses = 40;

// The child: waits for the start, opens the store, writes its own key.
[[noreturn]] void OpenAndWrite(const fs::path& folder, int startFd, int n) {
  char go = 0;
  if (read(startFd, &go, 1) != 1) _exit(3);
  auto store = SqlitePrefStore::Open(folder);
  if (!store) _exit(4);
  store->Set("Process_" + std::to_string(n), n);
  _exit(store->lastWriteSaved() ? 0 : 5);
}

int MovedAsideCount(const fs::path& folder) {
  int count = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("prefs.db.corrupt-") && !name.ends_with("-wal") && !name.ends_with("-shm")) ++count;
  }
  return count;
}
}  // namespace

TEST(PrefStoreRecoveryRace, ProcessesFindingTheSameDamageRecoverItOnce) {
  for (int round = 0; round < kRounds; ++round) {
    TempFolder folder;
    std::ofstream(PrefsFileIn(folder.path()), std::ios::binary) << std::string(4096, '\x5a');
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    std::vector<pid_t> children;
    for (int n = 0; n < kProcesses; ++n) {
      pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        close(start[1]);
        OpenAndWrite(folder.path(), start[0], n);
      }
      children.push_back(child);
    }
    close(start[0]);
    const std::string go(kProcesses, 'g');
    ASSERT_EQ(write(start[1], go.data(), go.size()), static_cast<ssize_t>(go.size()));
    close(start[1]);
    for (pid_t child : children) {
      int status = 0;
      ASSERT_EQ(waitpid(child, &status, 0), child);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round;
    }
    EXPECT_EQ(MovedAsideCount(folder.path()), 1) << "round " << round;
    auto store = SqlitePrefStore::Open(folder.path());
    ASSERT_NE(store, nullptr);
    for (int n = 0; n < kProcesses; ++n)
      EXPECT_EQ(store->Get("Process_" + std::to_string(n)), PrefValue(n)) << "round " << round << " process " << n;
  }
}
