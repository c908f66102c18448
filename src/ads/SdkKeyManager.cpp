/*
 * Reads the ad SDK keys from two separate assets: the account table, built once through BuildTable
 * and searched by GetSDKProperty, and the single key that GetSdkObject hands to the adapter. Bad
 * input gives empty keys or no value, with a message, and does not stop the caller.
 */
#include "ads/SdkKeyManager.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "ads/AdsConfigFile.h"
#include "platform/core/Debug.h"
#include "platform/core/Resources.h"

namespace {
constexpr const char* kKeyAsset = "ApplovinSdkKey";

bool IsSdkKey(const std::string& s) {
  // The parameter is unsigned char because isalnum is undefined for negative values, which a plain
  // char can hold.
  return s.size() == 86 &&
         std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}
}  // namespace

std::vector<ApplovinSDKProperties> SdkKeyManager::BuildTable(const std::string& text, const std::string& source) {
  std::string problem;
  const nlohmann::json doc = TryParseJson(text, kAdsConfigLimits, problem);
  if (!problem.empty()) Debug::LogError(source + ": " + problem);
  const nlohmann::json* keys = nullptr;
  // Presence is tested before the lookup, as operator[] on a const document must not be given a
  // missing name. The pointer refers into `doc` and is valid only as long as it.
  if (doc.is_object() && doc.contains("SdkKeys") && doc["SdkKeys"].is_object()) keys = &doc["SdkKeys"];
  auto key = [&](const char* account) {
    if (keys && keys->contains(account) && (*keys)[account].is_string() &&
        IsSdkKey((*keys)[account].get<std::string>()))
      return (*keys)[account].get<std::string>();
    Debug::Report(source + ": field 'SdkKeys." + account + "' is missing or not a key");
    return std::string();
  };
  // Each key is read once, so a bad "Orvel" is reported once although two rows use it. If only
  // "Orvel" is valid, the rows "Orvel" and "Kelmor_Orvel" carry its key and the other three stay
  // empty.
  const std::string a = key("Kelmor"), b = key("Orvel"), c = key("Pettak"), d = key("Sundri");
  return {{"Kelmor", a}, {"Orvel", b}, {"Pettak", c}, {"Sundri", d}, {"Kelmor_Orvel", b}};
}

const std::vector<ApplovinSDKProperties>& SdkKeyManager::Sdk_Keys() {
  // A local static is built once, even with several threads, so later changes to the asset are not
  // seen and the returned reference stays valid.
  static const std::vector<ApplovinSDKProperties> table = [] {
    auto text = Resources::Load(kAdsConfigAsset, kAdsConfigLimits.maxBytes);
    return BuildTable(text ? *text : std::string(), kAdsConfigAsset);
  }();
  return table;
}

std::optional<SdkKeyScriptable> SdkKeyManager::GetSdkObject() {
  auto text = Resources::Load(kKeyAsset, SdkKeyScriptable::kLimits.maxBytes);
  if (!text) return std::nullopt;
  return SdkKeyScriptable::Parse(*text, kKeyAsset);
}

std::optional<ApplovinSDKProperties> SdkKeyManager::GetSDKProperty(const std::string& StringToMatch) {
  for (const auto& p : Sdk_Keys())
    if (p.AccountName == StringToMatch || (!p.sdkKey.empty() && p.sdkKey == StringToMatch)) return p;
  return std::nullopt;
}
