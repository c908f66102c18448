#pragma once
// Shows desktop notifications with libnotify. Showing is a D-Bus call that can take long, so it
// runs on a worker thread of this object's own; Show only queues. The worker ends with the
// object (after the notification it is showing, if any).
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

class DesktopNotifier {
 public:
  DesktopNotifier();
  ~DesktopNotifier();
  DesktopNotifier(const DesktopNotifier&) = delete;
  DesktopNotifier& operator=(const DesktopNotifier&) = delete;

  void Show(std::string title, std::string text);
  // Whether the session has a message bus for a notification service to sit on.
  static bool Available();

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::pair<std::string, std::string>> queue_;
  bool stopping_ = false;
  std::thread worker_;
};
