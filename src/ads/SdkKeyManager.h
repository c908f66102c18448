#pragma once
// The ad SDK keys. Sdk_Keys is the table of accounts, built on first use in this order: "Kelmor"
// (key A), "Orvel" (key B), "Pettak" (key C), "Sundri" (key D), "Kelmor_Orvel" (key B again). The
// four keys come from the field SdkKeys of the configuration asset "config/ads"
// ({"Kelmor": ..., "Orvel": ..., "Pettak": ..., "Sundri": ...}); a key that is missing or not
// 86 letters, digits, '_' or '-' is named (never quoted) in an error and stays empty.
#include <optional>
#include <string>
#include <vector>

#include "ads/ApplovinSDKProperties.h"
#include "ads/SdkKeyScriptable.h"

class SdkKeyManager {
 public:
  static const std::vector<ApplovinSDKProperties>& Sdk_Keys();

  // The asset "ApplovinSdkKey", read anew on every call; none when it is missing or broken.
  static std::optional<SdkKeyScriptable> GetSdkObject();
  // The first account whose name or key equals the text exactly (letter case counts), or none.
  static std::optional<ApplovinSDKProperties> GetSDKProperty(const std::string& StringToMatch);

  // The table built from a configuration document's text; `source` names it in messages.
  static std::vector<ApplovinSDKProperties> BuildTable(const std::string& text, const std::string& source);
};
