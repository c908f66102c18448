#pragma once
// The ad formats the networks serve, where the two kinds of view sit, and the names both go by in
// the trace and the debugger.
#include <string_view>

enum class AdFormat { Interstitial, Rewarded, AppOpen, Banner, Mrec };

// Banners sit at the top centre, MREC views at the centre left.
enum class AdViewPosition { TopCenter, CenterLeft };

constexpr bool IsFullScreen(AdFormat f) { return f != AdFormat::Banner && f != AdFormat::Mrec; }

constexpr std::string_view AdFormatName(AdFormat f) {
  switch (f) {
    case AdFormat::Interstitial:
      return "interstitial";
    case AdFormat::Rewarded:
      return "rewarded";
    case AdFormat::AppOpen:
      return "app_open";
    case AdFormat::Banner:
      return "banner";
    case AdFormat::Mrec:
      return "mrec";
  }
  return "?";
}
