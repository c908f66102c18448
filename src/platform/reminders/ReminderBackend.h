#pragma once
// One way of getting a reminder to the player later: the user's service manager, a timer in
// the game, or a recording for tests. Reminders.h picks and chains them.
#include <string>
#include <vector>

struct Reminder {
  std::string title;
  std::string text;
  double delaySeconds = 0;
};

class ReminderBackend {
 public:
  virtual ~ReminderBackend() = default;
  // False when this backend could not take the reminder (the next one is tried).
  virtual bool Schedule(const Reminder& reminder) = 0;
  // Withdraws every reminder this backend still has pending, also those of earlier runs where
  // the backend can find them.
  virtual void CancelAll() = 0;
  // Once per frame, with the engine's real time in seconds.
  virtual void Poll(double /*realNow*/) {}
  // The game closes: the reminders that would die with it, each with what is left of its delay;
  // the backend forgets them. None for a backend whose reminders outlive the game.
  virtual std::vector<Reminder> TakePending() { return {}; }
};
