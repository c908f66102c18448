#pragma once
// A reminder backend that only records: what is pending and how often everything was
// cancelled. Tests and headless runs use it, so nothing reaches the desktop.
#include <vector>

#include "platform/reminders/ReminderBackend.h"

class RecordingReminders final : public ReminderBackend {
 public:
  bool Schedule(const Reminder& reminder) override {
    pending.push_back(reminder);
    ++scheduled;
    return true;
  }
  void CancelAll() override {
    pending.clear();
    ++cancels;
  }

  std::vector<Reminder> pending;
  int scheduled = 0;
  int cancels = 0;
};
