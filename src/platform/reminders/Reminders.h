#pragma once
// Reminders of the current engine: scheduled and cancelled through a chain of backends, the
// first that takes a reminder keeps it; when none does, a warning says it was dropped. The chain
// is empty until one is set, so only a session that asks for it (the game's window) reaches the
// desktop, never a test or a headless run. The desktop's chain (DesktopBackends) is
//   1. the user's service manager (ServiceManagerReminders), which shows the reminder even when
//      the game has quit by then, when there is one;
//   2. a timer in the game that shows it with libnotify (InProcessReminders), while the game runs,
//      when there is a session bus; on closing, the game hands what is left of it to the service
//      manager when one has come up since, or says the reminder is lost.
// Nothing here blocks the main thread.
#include <memory>
#include <string>
#include <vector>

#include "platform/reminders/ReminderBackend.h"

class Reminders {
 public:
  static void Schedule(std::string title, std::string text, double delaySeconds);
  static void CancelAll();
  // The game closes: reminders that would die with it go to `outliving` (the service manager's
  // backend; null when there is none), and each that cannot is reported as lost.
  static void Closing(std::unique_ptr<ReminderBackend> outliving);
  // Replaces the chain; an empty one drops every reminder.
  static void SetBackends(std::vector<std::unique_ptr<ReminderBackend>> backends);
  // One backend only (tests).
  static void SetBackend(std::unique_ptr<ReminderBackend> backend);
  static std::vector<std::unique_ptr<ReminderBackend>> DesktopBackends();
};
