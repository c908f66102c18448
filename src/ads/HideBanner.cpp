/*
 * Ties the banner to a panel's enabled state: each hook keeps its own flag, and AnyUp scans all
 * hooks for one that is set.
 */
#include "ads/HideBanner.h"

#include "ads/AddsCalling.h"
#include "ads/AppLovinAdsManager.h"
#include "platform/core/Engine.h"

bool HideBanner::AnyUp() {
  for (const HideBanner* hook : FindObjectsOfType<HideBanner>(/*includeInactive=*/true))
    if (hook->up_) return true;
  return false;
}

void HideBanner::OnEnable() {
  up_ = true;
  try {
    if (AddsCalling* facade = AddsCalling::Instance())
      if (AppLovinAdsManager* adapter = facade->adapter()) adapter->HideBanner();
  } catch (...) {  // a hook never stops the panel it sits on
  }
}

void HideBanner::OnDisable() {
  // Cleared before the request, since the facade refuses banners while AnyUp is true and this hook
  // would block itself.
  up_ = false;
  try {
    if (AddsCalling* facade = AddsCalling::Instance()) facade->ShowBanner();
  } catch (...) {
  }
}
