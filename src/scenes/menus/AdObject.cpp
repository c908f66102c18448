/*
 * Builds the ad object under a construction batch. The early return comes before the batch opens,
 * so a repeat call creates nothing, and the batch ends on return, with all four components
 * attached.
 */
#include "scenes/menus/AdObject.h"

#include "ads/Adds.h"
#include "ads/AddsCalling.h"
#include "ads/AdsProvider.h"
#include "ads/AppLovinAdsManager.h"
#include "menus/DeploymentConfig.h"
#include "platform/core/Engine.h"

GameObject& BuildAdObject() {
  if (Adds* policy = Adds::Instance()) return policy->gameObject();
  ConstructionBatch batch;  // the scene values below are set before anything Awakes
  GameObject& ads = GameObject::Create("Ads");
  Object::DontDestroyOnLoad(ads);
  ads.AddComponent<Adds>().Banner = Adds::BannerType::TopBanner;
  ads.AddComponent<AddsCalling>().storePage = DeploymentConfig::Get().storePage;
  ads.AddComponent<AppLovinAdsManager>();
  ads.AddComponent<AdsProvider>();
  return ads;
}
