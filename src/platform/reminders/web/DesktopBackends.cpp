// A page has no way to remind once it is closed, and a reminder while it is open would only
// interrupt the game: the browser's chain is empty, so every reminder is dropped with the
// warning a desktop without a notification service gives.
#include "platform/reminders/Reminders.h"

std::vector<std::unique_ptr<ReminderBackend>> Reminders::DesktopBackends() { return {}; }
