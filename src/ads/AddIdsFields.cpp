/*
 * Builds the configuration table afresh on every call, copying the values of that moment, so a
 * list taken before the remote document arrives still shows the old ones. A new AddIds field needs
 * its own row here.
 */
#include "ads/AddIdsFields.h"

#include "ads/AddIds.h"

std::vector<AddIdsField> AddIdsFields() {
  return {
      {"AdmobAppId", AddIds::AdmobAppId},
      {"AppLovinInterstitialId", AddIds::AppLovinInterstitialId},
      {"AppLovinRVId", AddIds::AppLovinRVId},
      {"AppLovinNativeBannerId", AddIds::AppLovinNativeBannerId},
      {"AppLovinBannerId", AddIds::AppLovinBannerId},
      {"AppLovinAOId", AddIds::AppLovinAOId},
      {"AppLovinAOIntId", AddIds::AppLovinAOIntId},
      {"AppName", AddIds::AppName},
      {"Package", AddIds::Package},
      {"Version", AddIds::Version},
      {"Bundle", std::nullopt},
      {"AppleAppID", AddIds::AppleAppID},
      {"JsonLink", AddIds::JsonLink},
      {"AdsMissCount", std::nullopt},
      {"AdServer", AddIds::AdServer},
  };
}
