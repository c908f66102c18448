#pragma once
// The reminder texts: a data asset ({"Notifications": ["...", ...]}) loaded by resource name,
// "Notifications" for the game's own (assets/Notifications.json). A missing or broken asset, or
// an entry that is not a non-empty text, is named in an error and left out, so the worst case
// is an empty list, which schedules nothing.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct AppNotifications {
  std::vector<std::string> Notifications;

  // `source` names the text in messages.
  static AppNotifications Parse(const std::string& text, std::string_view source);
  static std::shared_ptr<const AppNotifications> Load(std::string_view resourceName);
};
