/*
 * Passes its object's enable and disable on to the MREC view, showing through the facade and
 * hiding through the facade's adapter.
 */
#include "ads/NativeAdsController.h"

#include "ads/AddsCalling.h"
#include "ads/AppLovinAdsManager.h"

void NativeAdsController::OnEnable() {
  AddsCalling* facade = AddsCalling::Instance();
  if (facade && !facade->NoAdsPurchased()) facade->ShowNativeAd();
}

void NativeAdsController::OnDisable() {
  AddsCalling* facade = AddsCalling::Instance();
  if (!facade || facade->NoAdsPurchased()) return;
  if (AppLovinAdsManager* adapter = facade->adapter()) adapter->HideNativeBanner();
}
