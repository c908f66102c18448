#pragma once
// Reminders that outlive the game: each becomes a transient timer of the user's service manager
// (systemd-run --user --on-active=...), which runs notify-send when it elapses. The title and the
// text travel as unit environment values that notify-send receives as whole arguments, so
// neither is ever read as a command, an option or a specifier. Cancelling stops every timer
// whose unit name has this game's prefix, those of earlier runs included. The programs are
// started without a shell and without waiting (Process.h); their exit status is not looked at.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/reminders/ReminderBackend.h"

class ServiceManagerReminders final : public ReminderBackend {
 public:
  using Spawner = std::function<bool(const std::vector<std::string>& argv)>;
  static constexpr const char* kUnitPrefix = "quillfen-reminder-";

  // The spawner starts the programs (tests record the argument vectors); none = SpawnDetached.
  explicit ServiceManagerReminders(Spawner spawner = {});

  bool Schedule(const Reminder& reminder) override;
  void CancelAll() override;

  // The argument vectors, as Schedule and CancelAll hand them to the spawner.
  static std::vector<std::string> ScheduleArgv(const Reminder& reminder, const std::string& unit);
  static std::vector<std::string> CancelArgv();
  // The pattern CancelArgv stops (a systemctl glob over unit names).
  static std::string CancelPattern();

  // A user service manager answers here and systemd-run is installed.
  static bool Available();

 private:
  std::string NextUnitName();

  Spawner spawner_;
  std::string runId_;
  std::uint64_t count_ = 0;
};
