/*
 * Reacts to focus: losing it draws a text and schedules it, gaining it cancels.
 */
#include "services/KelmorAppNotifications.h"

#include "platform/core/Random.h"
#include "platform/reminders/Reminders.h"

void KelmorAppNotifications::OnApplicationFocus(bool focused) {
  if (focused) {
    Reminders::CancelAll();
    return;
  }
  if (!messeges) messeges = AppNotifications::Load("Notifications");
  const auto& texts = messeges->Notifications;
  // Leaves before the draw, so index and messege keep their earlier values.
  if (texts.empty()) return;
  index = Random::Range(0, static_cast<int>(texts.size()));
  messege = texts[static_cast<std::size_t>(index)];
  Reminders::Schedule(appName, messege, kDelaySeconds);
}
