/*
 * Hands notifications from the calling thread to one worker through a queue guarded by mutex_.
 * Show and the destructor change the shared state under the lock and then wake the worker, which
 * makes every libnotify call itself.
 */
#include "platform/reminders/DesktopNotifier.h"

#include <libnotify/notify.h>

#include <cstdlib>
#include <filesystem>

#include "platform/core/Debug.h"

// worker_ is declared last, so the mutex, condition and queue exist before the thread starts using
// them.
DesktopNotifier::DesktopNotifier() : worker_([this] { Run(); }) {}

DesktopNotifier::~DesktopNotifier() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  worker_.join();
}

void DesktopNotifier::Show(std::string title, std::string text) {
  {
    std::lock_guard lock(mutex_);
    queue_.emplace_back(std::move(title), std::move(text));
  }
  wake_.notify_one();
}

bool DesktopNotifier::Available() {
  if (const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS"); bus && *bus) return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::error_code ec;
  return runtime && *runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", ec);
}

void DesktopNotifier::Run() {
  bool initialised = false;
  for (;;) {
    // The entry is moved out so the lock is free during the slow D-Bus call, and Show never waits
    // for it.
    std::pair<std::string, std::string> next;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      // Stopping is tested before the queue, so entries still waiting at destruction are dropped.
      if (stopping_) break;
      next = std::move(queue_.front());
      queue_.pop_front();
    }
    // The reminders are titled with the app's name, which is also who sends them.
    if (!initialised) initialised = notify_init(next.first.c_str());
    NotifyNotification* n =
        initialised ? notify_notification_new(next.first.c_str(), next.second.c_str(), nullptr) : nullptr;
    GError* error = nullptr;
    if (!n || !notify_notification_show(n, &error))
      Debug::LogWarning(std::string("reminder not shown: ") + (error ? error->message : "no notification service"));
    if (error) g_error_free(error);
    if (n) g_object_unref(n);
  }
  if (initialised) notify_uninit();
}
