#pragma once
// The data asset that holds the ad SDK key the adapter sets: "ApplovinSdkKey"
// (assets/ApplovinSdkKey.json, {"ApplovinSdkKey": "<key>"}). The key is configuration: it is
// never written in code, to the log or to a trace.
#include <optional>
#include <string>

#include "platform/core/JsonReader.h"

struct SdkKeyScriptable {
  // One short key: 4 kB of text, 2 levels, texts of at most 256 bytes, 16 members.
  static constexpr JsonLimits kLimits{.maxBytes = 4u << 10, .maxDepth = 2, .maxTextBytes = 256, .maxEntries = 16};

  std::string ApplovinSdkKey;

  // Reads the asset's text; none when it is not an object with a text field ApplovinSdkKey
  // (`source` names it in the error, which never quotes the value).
  static std::optional<SdkKeyScriptable> Parse(const std::string& text, const std::string& source);
};
