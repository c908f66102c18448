#include "scenes/menus/AdObject.h"

#include "ads/AdsProvider.h"
#include "ads/AppLovinAdsManager.h"
#include "platform/GameObject.h"

GameObject& BuildAdObject() {
  GameObject& ads = GameObject::Create("Ads");
  ads.AddComponent<AppLovinAdsManager>();
  ads.AddComponent<AdsProvider>();
  Object::DontDestroyOnLoad(ads);
  return ads;
}
