/*
 * Retries a list of ad formats every frame and drops each one as soon as its show call has been
 * made. StartAdPreview puts the component on a holder that survives scene changes, and Update
 * waits until the ad manager exists.
 */
#include "app/AdPreview.h"

#include <algorithm>

#include "ads/AppLovinAdsManager.h"
#include "platform/core/GameObject.h"
#include "scenes/menus/AdObject.h"

namespace {
// Shows the format if it can be shown now; true once it was.
bool TryShow(AppLovinAdsManager& ads, const std::string& format) {
  // Banner and mrec have no readiness test here and leave the list on the first try; the other
  // three wait until loaded.
  if (format == "banner")
    ads.ShowBanner();
  else if (format == "mrec")
    ads.ShowNativeBanner();
  else if (format == "interstitial" && ads.IsInterstitialLoaded())
    ads.ShowInterstitial();
  else if (format == "rewarded" && ads.IsRewardedLoaded())
    ads.ShowRewarded();
  else if (format == "app_open" && ads.IsAppOpenAdAvailable())
    ads.ShowAppOpenAd();
  else
    return false;
  return true;
}
}  // namespace

// Accepts the same five names TryShow handles; any other name would stay in formats for good.
bool IsPreviewFormat(const std::string& format) {
  for (const char* known : {"interstitial", "rewarded", "app_open", "banner", "mrec"})
    if (format == known) return true;
  return false;
}

void AdPreview::Update() {
  AppLovinAdsManager* ads = AppLovinAdsManager::Instance();
  if (!ads) return;
  std::erase_if(formats, [ads](const std::string& f) { return TryShow(*ads, f); });
}

void StartAdPreview(const std::vector<std::string>& formats, bool startupSceneLoads) {
  GameObject& holder = startupSceneLoads ? GameObject::Create("AdPreview") : BuildAdObject();
  Object::DontDestroyOnLoad(holder);
  holder.AddComponent<AdPreview>().formats = formats;
}
