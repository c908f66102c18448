/*
 * Sends each call through the current engine's backend chain, which lives in a ReminderState
 * obtained from the engine. Scheduling stops at the first backend that accepts, while cancelling
 * and closing visit all of them, since any may hold reminders. An end-of-frame hook polls the
 * whole chain.
 */
#include "platform/reminders/Reminders.h"

#include <utility>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace {
struct ReminderState {
  ReminderState() {
    Engine::Current().AddHook(FramePhase::EndOfFrame, [this] {
      const double now = Time::realtimeSinceStartup();
      for (auto& b : chain) b->Poll(now);
    });
  }
  // The hook captures this object's address, so the state must not be copied.
  ReminderState(const ReminderState&) = delete;
  ReminderState& operator=(const ReminderState&) = delete;

  std::vector<std::unique_ptr<ReminderBackend>> chain;
};

ReminderState& State() { return Engine::Current().Service<ReminderState>(); }
}  // namespace

void Reminders::Schedule(std::string title, std::string text, double delaySeconds) {
  const Reminder reminder{std::move(title), std::move(text), delaySeconds};
  for (auto& backend : State().chain)
    if (backend->Schedule(reminder)) return;
  Debug::Report("reminder dropped: there is no service manager and no notification service", LogType::Warning);
}

void Reminders::Closing(std::unique_ptr<ReminderBackend> outliving) {
  for (auto& backend : State().chain)
    for (const Reminder& r : backend->TakePending()) {
      if (outliving && outliving->Schedule(r)) continue;
      // Whole minutes, rounded down: 90 seconds left reads as 1 min, 59 as 0.
      Debug::Report("the reminder \"" + PrintableText(r.text) + "\" due in " +
                        std::to_string(static_cast<long long>(r.delaySeconds / 60)) +
                        " min is lost: the game closes and no service manager can keep it",
                    LogType::Warning);
    }
}

void Reminders::CancelAll() {
  for (auto& backend : State().chain) backend->CancelAll();
}

void Reminders::SetBackends(std::vector<std::unique_ptr<ReminderBackend>> backends) {
  // The old backends are destroyed without CancelAll or TakePending being called here, so their
  // pending reminders are not moved to the new chain.
  State().chain = std::move(backends);
}

void Reminders::SetBackend(std::unique_ptr<ReminderBackend> backend) {
  std::vector<std::unique_ptr<ReminderBackend>> chain;
  // Pushed rather than listed in braces, because an initializer list would have to copy the
  // unique_ptr.
  chain.push_back(std::move(backend));
  SetBackends(std::move(chain));
}
