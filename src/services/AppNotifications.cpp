/*
 * Reads a list of reminder texts from a JSON resource and tolerates bad input: Load fetches the
 * text, Parse keeps the usable entries and reports the rest, so the caller gets a list, possibly
 * empty, and not a null pointer.
 */
#include "services/AppNotifications.h"

#include <nlohmann/json.hpp>

#include "platform/core/Debug.h"
#include "platform/core/Resources.h"

AppNotifications AppNotifications::Parse(const std::string& text, std::string_view source) {
  AppNotifications list;
  std::string problem;
  const auto doc = TryParseJson(text, kLimits, problem);
  if (!problem.empty()) Debug::LogError(std::string(source) + ": " + problem);
  const auto field = doc.is_object() ? doc.find("Notifications") : doc.end();
  if (!doc.is_object() || field == doc.end() || !field->is_array()) {
    Debug::Report(std::string(source) + ": field 'Notifications' is missing or not a list; no reminders");
    return list;
  }
  // Order and duplicates are kept: ["a", "", 5] gives one text, and entries 1 and 2 are reported
  // by their zero-based index.
  for (std::size_t i = 0; i < field->size(); ++i) {
    const auto& entry = (*field)[i];
    if (entry.is_string() && !entry.get<std::string>().empty())
      list.Notifications.push_back(entry.get<std::string>());
    else
      Debug::Report(std::string(source) + ": field 'Notifications[" + std::to_string(i) + "]' is not a text; left out");
  }
  return list;
}

std::shared_ptr<const AppNotifications> AppNotifications::Load(std::string_view resourceName) {
  // Without a text the list is empty and Parse is skipped, so none of its messages are logged.
  const auto text = Resources::Load(resourceName, kLimits.maxBytes);
  return std::make_shared<const AppNotifications>(text ? Parse(*text, resourceName) : AppNotifications{});
}
