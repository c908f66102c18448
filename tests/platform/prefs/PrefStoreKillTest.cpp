// A process killed in the middle of a stream of writes loses none that it had acknowledged.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include "platform/TestEnvironment.h"
#include "platform/prefs/SqlitePrefStore.h"

namespace {
constexpr int kAcksBeforeKill = 300;

// Derives the value from the index alone, so the parent can work out what the child wrote: 0 gives
// -1000000 and 1 gives -992081.
std::int32_t ValueFor(int i) { return i * 7919 - 1000000; }

// The child: writes until killed, telling the parent of each write once Set has returned.
[[noreturn]] void WriteForever(const std::filesystem::path& folder, int ackFd) {
  auto store = SqlitePrefStore::Open(folder);
  // _exit skips the exit handlers the child inherited through fork, and the separate codes tell
  // the failures apart.
  if (!store) _exit(3);
  for (int i = 0;; ++i) {
    // The order is the point of the test: store, confirm, then acknowledge. An index sent earlier
    // would promise a write that might not be saved.
    store->Set("Key_" + std::to_string(i), ValueFor(i));
    if (!store->lastWriteSaved()) _exit(4);
    if (write(ackFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(5);
  }
}

// A read may return fewer bytes than asked, so this collects until the int is whole. End of stream
// or an error gives false, and `i` may then be partly overwritten.
bool ReadAck(int fd, int& i) {
  size_t got = 0;
  auto* bytes = reinterpret_cast<char*>(&i);
  while (got < sizeof i) {
    ssize_t n = read(fd, bytes + got, sizeof i - got);
    if (n <= 0) return false;
    got += static_cast<size_t>(n);
  }
  return true;
}
}  // namespace

TEST(PrefStoreKill, EveryAcknowledgedWriteSurvivesSigkill) {
  TempFolder folder;
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(fds[0]);
    WriteForever(folder.path(), fds[1]);
  }
  // The parent must drop its own copy of the write end. Otherwise the pipe would stay open after
  // the child's death and the draining loop below would wait forever.
  close(fds[1]);

  std::vector<int> acked;
  int i = 0;
  while (static_cast<int>(acked.size()) < kAcksBeforeKill && ReadAck(fds[0], i)) acked.push_back(i);
  ASSERT_EQ(acked.size(), static_cast<size_t>(kAcksBeforeKill)) << "the writer stopped early";
  kill(child, SIGKILL);
  while (ReadAck(fds[0], i)) acked.push_back(i);  // acknowledged before it died
  close(fds[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended by itself";

  auto store = SqlitePrefStore::Open(folder.path());
  ASSERT_NE(store, nullptr);
  for (size_t n = 0; n < acked.size(); ++n) {
    // The indices must run 0, 1, 2 and so on without gaps, since `n` then stands for the key as
    // well.
    ASSERT_EQ(acked[n], static_cast<int>(n));
    EXPECT_EQ(store->Get("Key_" + std::to_string(n)), PrefValue(ValueFor(static_cast<int>(n)))) << "Key_" << n;
  }
}
