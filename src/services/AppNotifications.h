#pragma once
// The reminder texts: a data asset ({"Notifications": ["...", ...]}) loaded by resource name,
// "Notifications" for the game's own (assets/Notifications.json). A missing or broken asset, or
// an entry that is not a non-empty text, is named in an error and left out, so the worst case
// is an empty list, which schedules nothing.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/JsonReader.h"

struct AppNotifications {
  // Far above the shipped list: 64 kB of text, 2 levels, texts of at most 1 kB, 256 entries.
  static constexpr JsonLimits kLimits{.maxBytes = 64u << 10, .maxDepth = 2, .maxTextBytes = 1024, .maxEntries = 256};

  std::vector<std::string> Notifications;

  // `source` names the text in messages.
  static AppNotifications Parse(const std::string& text, std::string_view source);
  static std::shared_ptr<const AppNotifications> Load(std::string_view resourceName);
};
