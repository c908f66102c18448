#pragma once
// The data asset that holds the ad SDK key the adapter sets: "ApplovinSdkKey"
// (assets/ApplovinSdkKey.json, {"ApplovinSdkKey": "<key>"}). The key is configuration: it is
// never written in code, to the log or to a trace.
#include <optional>
#include <string>

struct SdkKeyScriptable {
  std::string ApplovinSdkKey;

  // Reads the asset's text; none when it is not an object with a text field ApplovinSdkKey
  // (`source` names it in the error, which never quotes the value).
  static std::optional<SdkKeyScriptable> Parse(const std::string& text, const std::string& source);
};
