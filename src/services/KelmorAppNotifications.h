#pragma once
// Reminders that bring the player back: each focus loss schedules one, 180 minutes later, with
// a text drawn at random from `messeges` (the "Notifications" asset when the scene set none)
// and titled `appName`; each focus gain cancels every pending one. The reminders go through
// Reminders.h, so they reach the desktop even after the game has quit where the desktop can.
#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "services/AppNotifications.h"

class KelmorAppNotifications : public Behaviour {
 public:
  std::shared_ptr<const AppNotifications> messeges;
  std::string messege;  // the text last scheduled
  int index = 0;        // its place in the list
  // The title of every reminder: the app's display name, set by the scene.
  std::string appName;

  static constexpr double kDelaySeconds = 0 * 3600 + 180 * 60 + 0;

 protected:
  void OnApplicationFocus(bool focused) override;
};
