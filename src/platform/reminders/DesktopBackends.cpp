// The desktop's reminder chain (Reminders.h): the service manager's timers, else libnotify while
// the game runs.
#include "platform/reminders/DesktopNotifier.h"
#include "platform/reminders/InProcessReminders.h"
#include "platform/reminders/Reminders.h"
#include "platform/reminders/ServiceManagerReminders.h"

std::vector<std::unique_ptr<ReminderBackend>> Reminders::DesktopBackends() {
  std::vector<std::unique_ptr<ReminderBackend>> chain;
  if (ServiceManagerReminders::Available()) chain.push_back(std::make_unique<ServiceManagerReminders>());
  if (DesktopNotifier::Available())
    chain.push_back(std::make_unique<InProcessReminders>(
        [notifier = std::make_shared<DesktopNotifier>()](const Reminder& r) { notifier->Show(r.title, r.text); }));
  return chain;
}
