/*
 * Holds reminders against an absolute due time and shows them from Poll.
 */
#include "platform/reminders/InProcessReminders.h"

#include <algorithm>

#include "platform/core/Time.h"

bool InProcessReminders::Schedule(const Reminder& reminder) {
  pending_.push_back({reminder, Time::realtimeSinceStartup() + reminder.delaySeconds});
  return true;
}

void InProcessReminders::Poll(double realNow) {
  std::vector<Reminder> due;
  // Due reminders are taken out before any is shown, so show_ can schedule or cancel without
  // disturbing this pass.
  std::erase_if(pending_, [&](const Pending& p) {
    if (p.due > realNow) return false;
    due.push_back(p.reminder);
    return true;
  });
  for (const Reminder& r : due) show_(r);
}
