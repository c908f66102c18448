#pragma once
// Runs a command line through the shell, for tests that need what only a shell sets up (a file
// size limit, an environment for one command): its standard output and exit code (-1 when it did
// not exit by itself).
#include <sys/wait.h>

#include <cstdio>
#include <string>

struct ShellResult {
  int exitCode = -1;
  std::string out;
};

inline ShellResult RunShell(const std::string& command) {
  ShellResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  char chunk[512];
  std::size_t got = 0;
  while ((got = fread(chunk, 1, sizeof chunk, pipe)) > 0) result.out.append(chunk, got);
  const int status = pclose(pipe);
  if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  return result;
}
