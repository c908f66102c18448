#pragma once
// Reminders kept by the running game: each is handed to `show` once its delay has passed on the
// engine's real-time clock. They die with the game; cancelling drops them all.
#include <functional>
#include <vector>

#include "platform/reminders/ReminderBackend.h"

class InProcessReminders final : public ReminderBackend {
 public:
  using Show = std::function<void(const Reminder&)>;
  explicit InProcessReminders(Show show) : show_(std::move(show)) {}

  bool Schedule(const Reminder& reminder) override;
  void CancelAll() override { pending_.clear(); }
  void Poll(double realNow) override;

  std::size_t pendingCount() const { return pending_.size(); }

 private:
  struct Pending {
    Reminder reminder;
    double due;  // on the engine's real-time clock
  };
  Show show_;
  std::vector<Pending> pending_;
};
