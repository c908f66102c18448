#pragma once
// One account of the ad SDK key table (SdkKeyManager.h).
#include <string>

struct ApplovinSDKProperties {
  std::string AccountName;
  std::string sdkKey;
};
