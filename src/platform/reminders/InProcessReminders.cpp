/*
 * Keeps reminders in a list with absolute due times, guarded by one mutex that callers and the
 * timer thread share. The timer sleeps until the earliest due time, and Schedule wakes it so that
 * a nearer one shortens the sleep. FireDue takes the due entries out under the lock and shows them
 * after releasing it.
 */
#include "platform/reminders/InProcessReminders.h"

#include <algorithm>
#include <chrono>

namespace {
// The longest the timer sleeps between looks at the clock.
constexpr double kLongestWaitSeconds = 60;
}  // namespace

InProcessReminders::InProcessReminders(Show show, std::shared_ptr<const Clock> clock, bool ownTimer)
    : show_(std::move(show)), clock_(clock ? std::move(clock) : std::make_shared<SteadyClock>()) {
  if (ownTimer) timer_ = std::thread([this] { RunTimer(); });
}

InProcessReminders::~InProcessReminders() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  // The join needs this wake, or closing could wait out a sleep of up to 60 seconds.
  wake_.notify_all();
  if (timer_.joinable()) timer_.join();
}

bool InProcessReminders::Schedule(const Reminder& reminder) {
  {
    std::lock_guard lock(mutex_);
    pending_.push_back({reminder, clock_->Now() + reminder.delaySeconds});
  }
  wake_.notify_all();
  return true;
}

void InProcessReminders::CancelAll() {
  std::lock_guard lock(mutex_);
  pending_.clear();
}

std::vector<Reminder> InProcessReminders::TakePending() {
  std::lock_guard lock(mutex_);
  const double now = clock_->Now();
  std::vector<Reminder> left;
  for (Pending& p : pending_) {
    // Due at 100 with the clock at 70 leaves 30 seconds; an overdue reminder leaves 0, never a
    // negative delay.
    p.reminder.delaySeconds = std::max(0.0, p.due - now);
    left.push_back(std::move(p.reminder));
  }
  pending_.clear();
  return left;
}

void InProcessReminders::FireDue() {
  std::vector<Reminder> due;
  {
    std::lock_guard lock(mutex_);
    const double now = clock_->Now();
    std::erase_if(pending_, [&](const Pending& p) {
      if (p.due > now) return false;
      due.push_back(p.reminder);
      return true;
    });
  }
  // Runs without the lock, so a slow show_ does not hold up Schedule or CancelAll.
  for (const Reminder& r : due) show_(r);
}

std::size_t InProcessReminders::pendingCount() const {
  std::lock_guard lock(mutex_);
  return pending_.size();
}

void InProcessReminders::RunTimer() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    double wait = kLongestWaitSeconds;
    const double now = clock_->Now();
    for (const Pending& p : pending_) wait = std::min(wait, p.due - now);
    if (wait > 0) {
      // An early or spurious wake is harmless, as the loop works out the wait afresh.
      wake_.wait_for(lock, std::chrono::duration<double>(wait));
      continue;
    }
    // FireDue locks the same non-recursive mutex, so holding it here would deadlock.
    lock.unlock();
    FireDue();
    lock.lock();
  }
}
