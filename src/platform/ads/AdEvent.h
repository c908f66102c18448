#pragma once
// What a network reports about a unit: the event, the unit, and the ad or error information with
// the load latency.
#include <cstdint>
#include <string>

#include "platform/ads/AdFormat.h"

enum class AdEventKind {
  Loaded,
  LoadFailed,
  Displayed,
  DisplayFailed,
  Clicked,
  Hidden,
  RevenuePaid,
  Expanded,
  Collapsed,
  RewardReceived
};

struct AdInfo {
  std::string adUnitId;
  std::string networkName;
  std::int64_t latencyMillis = 0;
};

struct AdErrorInfo {
  std::string message;
  std::int64_t latencyMillis = 0;
  // The text form the adapter logs.
  std::string ToString() const { return "Ad error: " + message + " (after " + std::to_string(latencyMillis) + " ms)"; }
};

struct AdEvent {
  AdFormat stream = AdFormat::Interstitial;  // the event stream: both interstitial units share one
  AdEventKind kind = AdEventKind::Loaded;
  std::string adUnitId;
  AdInfo info;
  AdErrorInfo error;
};
