/*
 * Makes the notifications object under this one, then cancels pending reminders.
 */
#include "services/NotificationController.h"

#include "platform/core/GameObject.h"
#include "platform/reminders/Reminders.h"

void NotificationController::Start() {
  Instantiate(NotificationsPrefab, &transform());
  Reminders::CancelAll();
}
