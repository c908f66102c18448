/*
 * Schedules and cancels by building argument vectors and passing them to spawner_, so no handle to
 * a timer is kept. Unit names link the two operations: NextUnitName starts each with kUnitPrefix,
 * and CancelPattern matches that prefix.
 */
#include "platform/reminders/ServiceManagerReminders.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <utility>

#include "platform/core/Debug.h"
#include "platform/core/Process.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* kTitleVar = "QUILLFEN_REMINDER_TITLE";
constexpr const char* kTextVar = "QUILLFEN_REMINDER_TEXT";
// Environment values may not hold control characters; a reminder is one short line anyway.
constexpr std::size_t kMaxChars = 400;

// Cuts the value to kMaxChars bytes and turns each control character into a space, so "a\nb"
// becomes "a b". The bytes are read as unsigned because a signed char would make UTF-8 bytes
// negative and blank them too.
std::string EnvironmentValue(std::string_view s) {
  std::string out;
  for (unsigned char c : s.substr(0, kMaxChars)) out += c < ' ' || c == 0x7f ? ' ' : static_cast<char>(c);
  return out;
}

// Looks for an executable regular file in each PATH entry. Directories are ruled out first because
// they can also pass the X_OK test. Empty entries are skipped.
bool OnPath(std::string_view program) {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  std::string_view dirs(path);
  while (!dirs.empty()) {
    const auto colon = dirs.find(':');
    const std::string_view dir = dirs.substr(0, colon);
    std::error_code ec;
    if (!dir.empty() && fs::is_regular_file(fs::path(dir) / program, ec) &&
        access((fs::path(dir) / program).c_str(), X_OK) == 0)
      return true;
    dirs = colon == std::string_view::npos ? std::string_view() : dirs.substr(colon + 1);
  }
  return false;
}
}  // namespace

// An empty spawner falls back to SpawnDetached. The run id joins the process id with the start
// time in seconds, since process ids are reused and timers of an earlier run may still be pending.
ServiceManagerReminders::ServiceManagerReminders(Spawner spawner)
    : spawner_(spawner ? std::move(spawner) : Spawner(SpawnDetached)),
      runId_(std::to_string(getpid()) + "-" +
             std::to_string(
                 std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                     .count())) {}

// The counter separates reminders of one run: process 4242 started at second 1700000000 names its
// first unit quillfen-reminder-4242-1700000000-1.
std::string ServiceManagerReminders::NextUnitName() { return kUnitPrefix + runId_ + "-" + std::to_string(++count_); }

// True means that the program was started, not that the timer exists; a false return lets the
// chain try its next backend.
bool ServiceManagerReminders::Schedule(const Reminder& reminder) {
  const std::string unit = NextUnitName();
  if (spawner_(ScheduleArgv(reminder, unit))) return true;
  Debug::LogWarning("could not start systemd-run for a reminder");
  return false;
}

void ServiceManagerReminders::CancelAll() {
  if (!spawner_(CancelArgv())) Debug::LogWarning("could not start systemctl to cancel the reminders");
}

std::vector<std::string> ServiceManagerReminders::ScheduleArgv(const Reminder& reminder, const std::string& unit) {
  // Rounds to whole seconds with a minimum of one: 89.6 becomes 90, while 0.2 and negative delays
  // become 1.
  const long seconds = std::lround(std::max(reminder.delaySeconds, 1.0));
  // The braced variables are expanded by the service manager without word splitting, and "--"
  // keeps a title that starts with a dash from being read as an option.
  return {"systemd-run",
          "--user",
          "--unit=" + unit,
          "--on-active=" + std::to_string(seconds) + "s",
          "--timer-property=AccuracySec=1s",
          "--description=Reminder notification",
          std::string("--setenv=") + kTitleVar + "=" + EnvironmentValue(reminder.title),
          std::string("--setenv=") + kTextVar + "=" + EnvironmentValue(reminder.text),
          "notify-send",
          std::string("--app-name=${") + kTitleVar + "}",
          "--",
          std::string("${") + kTitleVar + "}",
          std::string("${") + kTextVar + "}"};
}

std::vector<std::string> ServiceManagerReminders::CancelArgv() {
  return {"systemctl", "--user", "stop", "--no-block", CancelPattern()};
}

// Matching only .timer units leaves alone a service that is already showing its notification.
std::string ServiceManagerReminders::CancelPattern() { return std::string(kUnitPrefix) + "*.timer"; }

bool ServiceManagerReminders::Available() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (!runtime || !*runtime) return false;
  std::error_code ec;
  return fs::is_socket(fs::path(runtime) / "systemd" / "private", ec) && OnPath("systemd-run");
}
