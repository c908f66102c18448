#pragma once
// One entry of the remote ad document, every value as the text written there; none where the
// entry has no such key.
#include <optional>
#include <string>

struct AdIdsData {
  std::optional<std::string> AppLovinInterstitialId;
  std::optional<std::string> AppLovinRVId;
  std::optional<std::string> AppLovinAOId;
  std::optional<std::string> AppLovinAOIntId;
  std::optional<std::string> AppLovinBannerId;
  std::optional<std::string> AppLovinNativeBannerId;
  std::optional<std::string> ad_miss_count;
  std::optional<std::string> AdsPercentage;
  std::optional<std::string> DisableAds;
};
