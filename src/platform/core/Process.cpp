/*
 * Starts a program from an argument list and reaps it on a detached thread.
 */
#include "platform/core/Process.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

extern char** environ;

bool SpawnDetached(const std::vector<std::string>& argv) {
  if (argv.empty()) return false;
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
  // Without waitpid the exited child would stay a zombie; pid is captured by value because this
  // call may return first.
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
  return true;
}
