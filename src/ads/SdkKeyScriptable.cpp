/*
 * Turns the key asset's text into a value object, or into none after reporting why, so that
 * callers need only test the optional.
 */
#include "ads/SdkKeyScriptable.h"

#include <nlohmann/json.hpp>

#include "platform/core/Debug.h"

std::optional<SdkKeyScriptable> SdkKeyScriptable::Parse(const std::string& text, const std::string& source) {
  std::string problem;
  const nlohmann::json doc = TryParseJson(text, kLimits, problem);
  if (!problem.empty()) Debug::LogError(source + ": " + problem);
  auto it = doc.is_object() ? doc.find("ApplovinSdkKey") : doc.end();
  // The order of the tests matters: the iterator may be read only once it is known to point at a
  // member.
  if (!doc.is_object() || it == doc.end() || !it->is_string()) {
    Debug::Report(source + ": field 'ApplovinSdkKey' is missing or not text");
    return std::nullopt;
  }
  return SdkKeyScriptable{it->get<std::string>()};
}
