/*
 * Forwards interface requests to the ad facade, the analytics logger and the memory helper.
 * WithFacade looks the facade up inside Guarded, so a missing facade skips the call and an
 * exception ends there.
 */
#include "ads/AdsManager.h"

#include "ads/AddsCalling.h"
#include "platform/core/FreeMemory.h"
#include "platform/core/Random.h"
#include "services/KelmorAnalytics.h"

namespace {
template <class Call>
void Guarded(Call call) {
  try {
    call();
  } catch (...) {  // a shortcut never lets a failure reach the screen that pressed it
  }
}

template <class Call>
void WithFacade(Call call) {
  Guarded([&] {
    if (AddsCalling* facade = AddsCalling::Instance()) call(*facade);
  });
}
}  // namespace

void AdsManager::Interstitial_Ad() {
  WithFacade([](AddsCalling& f) { f.ShowAds(); });
}

void AdsManager::Rewarded_Ad(std::function<void()> m_Reward) {
  // Capturing by reference works because the lambda runs before this function returns; the
  // callback is moved on only if a facade exists.
  WithFacade([&](AddsCalling& f) { f.ShowRewardedAds(std::move(m_Reward)); });
}

void AdsManager::Analytics(std::string_view str) {
  Guarded([&] {
    if (KelmorAnalytics* logger = KelmorAnalytics::Instance()) logger->LogScreen(str);
  });
}

void AdsManager::Rate_Us() {
  WithFacade([](AddsCalling& f) { f.ShowRating(); });
}

void AdsManager::ShowNativeRating(bool hasProbility) {
  WithFacade([&](AddsCalling& f) {
    // With hasProbility false the test short-circuits and draws no random number.
    if (!hasProbility || ProbabilityCheck(0.5f)) f.ShowNativeRating();
  });
}

bool AdsManager::ProbabilityCheck(float val) { return Random::value() < val; }

void AdsManager::MoreGames() {
  WithFacade([](AddsCalling& f) { f.MoreGames(); });
}

void AdsManager::Unload_Resources() { ReturnFreeMemory(); }
