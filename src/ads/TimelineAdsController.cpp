/*
 * Puts both banner calls behind one test, made anew at each event; a null from Applies means there
 * is nothing to do.
 */
#include "ads/TimelineAdsController.h"

#include "ads/Adds.h"
#include "ads/AddsCalling.h"
#include "ads/AppLovinAdsManager.h"

AddsCalling* TimelineAdsController::Applies() {
  AddsCalling* facade = AddsCalling::Instance();
  const Adds* policy = Adds::Instance();
  // A missing policy counts as not applying, and is tested before its Banner is read.
  if (!facade || facade->NoAdsPurchased() || !policy || policy->Banner != Adds::BannerType::None) return nullptr;
  return facade;
}

void TimelineAdsController::OnEnable() {
  if (AddsCalling* facade = Applies()) facade->ShowBanner();
}

void TimelineAdsController::OnDisable() {
  if (AddsCalling* facade = Applies())
    if (AppLovinAdsManager* adapter = facade->adapter()) adapter->HideBanner();
}
