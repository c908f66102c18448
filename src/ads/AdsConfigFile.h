#pragma once
// The ads' configuration file (assets/config/ads.json): the ad unit identifiers, the app's names
// and the ad SDK keys, read by AddIds and SdkKeyManager. Its bound is far above the shipped file
// (under 1 kB): 64 kB of text, 4 levels, texts of at most 1 kB, 64 members in any object.
#include "platform/core/JsonReader.h"

inline constexpr const char* kAdsConfigAsset = "config/ads";
inline constexpr JsonLimits kAdsConfigLimits{
    .maxBytes = 64u << 10, .maxDepth = 4, .maxTextBytes = 1024, .maxEntries = 64};
