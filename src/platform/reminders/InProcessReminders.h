#pragma once
// Reminders kept by the running game: each is handed to `show` once its delay has passed on the
// timer's clock (the wall's), never on the engine's, which stands still while the player is away
// (exactly when a reminder falls due). A thread of the backend's own waits for the next one, so a
// reminder comes at its time whether the engine steps or not; `show` is called on that thread.
// They die with the game: TakePending hands them on when it closes. Cancelling drops them all.
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/reminders/ReminderBackend.h"

class InProcessReminders final : public ReminderBackend {
 public:
  using Show = std::function<void(const Reminder&)>;
  // `clock` null: a steady clock. Without `ownTimer` nothing shows until FireDue is called (tests,
  // with a manual clock).
  explicit InProcessReminders(Show show, std::shared_ptr<const Clock> clock = nullptr, bool ownTimer = true);
  ~InProcessReminders() override;
  InProcessReminders(const InProcessReminders&) = delete;
  InProcessReminders& operator=(const InProcessReminders&) = delete;

  bool Schedule(const Reminder& reminder) override;
  void CancelAll() override;
  std::vector<Reminder> TakePending() override;
  // Shows every reminder whose time has come on the clock.
  void FireDue();

  std::size_t pendingCount() const;

 private:
  struct Pending {
    Reminder reminder;
    double due;  // on clock_
  };
  void RunTimer();

  Show show_;
  std::shared_ptr<const Clock> clock_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<Pending> pending_;
  bool stopping_ = false;
  std::thread timer_;
};
