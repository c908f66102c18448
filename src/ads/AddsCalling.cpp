/*
 * Decides whether an ad may show and which format, then hands the work to the adapter. Banner,
 * native, interstitial and app-open requests stop at NoAdsPurchased; rewarded ones do not.
 * Full-screen requests close the CanShowAppOpen gate, which is reopened from outside through
 * AppOpenState or the facade seam. Pause and focus events meet in SetAppState, and a resume there
 * leads through a short delay to ShowAppOpenAd.
 */
#include "ads/AddsCalling.h"

#include "ads/Adds.h"
#include "ads/AppLovinAdsManager.h"
#include "ads/HideBanner.h"
#include "game/PrefKeys.h"
#include "platform/core/Application.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/TimeFreeze.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Notices.h"
#include "services/PopupView.h"

namespace {

Adds::BannerType BannerType() {
  const Adds* policy = Adds::Instance();
  return policy ? policy->Banner : Adds::BannerType::None;
}
}  // namespace

void AddsCalling::Awake() {
  // A second copy stays unregistered, so callers and the adapter keep reaching the first.
  if (_Instance) return;
  _Instance = this;
  AdsFacadeSeam::Register(this);
}

void AddsCalling::Start() { _AppLovinAdsManager = AppLovinAdsManager::Instance(); }

void AddsCalling::OnDestroy() {
  // The seam holds a raw pointer, so it must be cleared before this object goes. The test keeps an
  // unregistered copy from clearing another's registration.
  if (AdsFacadeSeam::Instance() == this) AdsFacadeSeam::Register(nullptr);
}

AppLovinAdsManager* AddsCalling::adapter() const {
  return _AppLovinAdsManager ? _AppLovinAdsManager.get() : AppLovinAdsManager::Instance();
}

// Any one of the three is enough, and the two stored preferences count even when no policy exists.
// RemoveAdds sets Adspur.
bool AddsCalling::NoAdsPurchased() const {
  const Adds* policy = Adds::Instance();
  return (policy && policy->DisableAds == Adds::Status::Yes) || PlayerPrefs::GetInt(PrefKeys::SubscriptionOffer) != 0 ||
         PlayerPrefs::GetInt(PrefKeys::Adspur) != 0;
}

void AddsCalling::ShowBanner() {
  // Before :: the compiler looks up only types and namespaces, so HideBanner here is the class,
  // not the member function of that name.
  if (NoAdsPurchased() || BannerType() == Adds::BannerType::None || HideBanner::AnyUp()) return;
  if (AppLovinAdsManager* a = adapter()) a->ShowBanner();
}

void AddsCalling::ShowNativeAd() {
  if (NoAdsPurchased()) return;
  if (AppLovinAdsManager* a = adapter()) a->ShowNativeBanner();
}

void AddsCalling::ShowAds() {
  if (NoAdsPurchased()) return;
  // Opens the stored half of the app-open gate: CanShowAppOpenAd stays false while this preference
  // is 0.
  if (PlayerPrefs::GetInt(PrefKeys::ShowAds) == 0) PlayerPrefs::SetInt(PrefKeys::ShowAds, 1);
  const Adds* policy = Adds::Instance();
  if (policy && policy->Ads == Adds::AdsPercentage::P50) {
    // With the count starting at 0, requests 0, 2 and 4 go on and 1, 3 and 5 return, so the first
    // request under P50 is let through.
    const std::int32_t n = callCount;
    callCount = n + 1;
    if (n % 2 != 0) return;
  }
  InterstitialAds();
}

// Bypasses the 50 % count and leaves the ShowAds preference alone.
void AddsCalling::ShowInAppsAdds() {
  if (!NoAdsPurchased()) InterstitialAds();
}

void AddsCalling::InterstitialAds() {
  // The gate closes before the adapter is consulted, so it is closed even when this request only
  // leads to a reload.
  CanShowAppOpen = false;
  AppLovinAdsManager* a = adapter();
  if (!a) return;
  if (a->IsInterstitialLoaded())
    a->ShowInterstitial();
  else if (a->IsRewardedLoaded())
    a->ShowRewarded();
  else
    a->LoadAds();
}

void AddsCalling::ShowRewardedAds(Callback m_Reward) {
  // Stored before the ad is requested, so that ClaimReward finds it. A null callback leaves Reward
  // untouched.
  if (m_Reward) Reward.Assign(std::move(m_Reward));
  RewardedAds();
}

void AddsCalling::RewardedAds() {
  CanShowAppOpen = false;
  AppLovinAdsManager* a = adapter();
  if (!a) return;
  if (a->IsRewardedLoaded())
    a->ShowRewarded();
  else if (a->IsAppOpenIntLoaded())
    a->ShowAppOpenInt();
  else
    a->LoadAds();
}

bool AddsCalling::CanShowAppOpenAd() const { return PlayerPrefs::GetInt(PrefKeys::ShowAds) != 0 && CanShowAppOpen; }

void AddsCalling::ShowAppOpenAd(bool ShowOnlyAppOpen) {
  if (NoAdsPurchased() || !CanShowAppOpenAd()) return;
  CanShowAppOpen = false;
  StartCoroutine(SetTime());
  AppLovinAdsManager* a = adapter();
  if (!a) return;
  // The order of preference is the app-open interstitial, unless the caller excludes it, then the
  // app-open ad.
  if (!ShowOnlyAppOpen && a->IsAppOpenIntLoaded()) {
    a->ShowAppOpenInt();
    return;
  }
  if (a->IsAppOpenAdAvailable()) {
    a->ShowAppOpenAd();
    return;
  }
  // With neither format ready the rating prompt takes the ad's place, except in the scene with
  // build index 0. The reload is requested in both cases.
  if (SceneManager::GetActiveScene().buildIndex != 0) ShowNativeRating();
  a->LoadAds();
}

void AddsCalling::ShowGamePausedAppOpen() {
  // Restarts the wait: two resumes 0.1 s apart give one request, 0.25 s after the second.
  if (AppOpenCoroutine) StopCoroutine(AppOpenCoroutine);
  AppOpenCoroutine = StartCoroutine(DelayedAppOpen());
}

Routine AddsCalling::DelayedAppOpen() {
  co_await WaitForSecondsRealtime(kAppOpenResumeDelaySeconds);
  // Cleared because this routine is about to end; a later resume must not try to stop it.
  AppOpenCoroutine = {};
  ShowAppOpenAd(false);
}

// A game frozen at 0 runs at 1 for half a second and then returns to 0. The wait uses real time,
// so the scale does not affect its length.
Routine AddsCalling::SetTime() {
  const float remembered = Time::timeScale();
  if (remembered < 1) Time::SetTimeScale(1);
  co_await WaitForSecondsRealtime(kTimeBumpSeconds);
  // An ad that came up meanwhile holds time until it closes.
  Time::SetTimeScale(TimeFreeze::Held() ? 0 : remembered);
}

void AddsCalling::OnApplicationPause(bool paused) { SetAppState(paused, unfocused_); }
void AddsCalling::OnApplicationFocus(bool focused) { SetAppState(minimised_, !focused); }

// Merges two signals into one state. Minimised, then unfocused, gives one pause, as the second
// call finds the app already paused; the resume comes only when both flags are false again.
void AddsCalling::SetAppState(bool minimised, bool unfocused) {
  const bool wasPaused = minimised_ || unfocused_;
  minimised_ = minimised;
  unfocused_ = unfocused;
  const bool paused = minimised_ || unfocused_;
  if (paused == wasPaused) return;
  if (!paused) ShowGamePausedAppOpen();
  if (!onGamePaused.empty()) onGamePaused.Invoke(paused);
}

void AddsCalling::ClaimReward() {
  if (Reward.empty()) return;
  Reward.Invoke();
  // Emptied after the call, so a second claim finds nothing to run.
  Reward.Clear();
}

// The stored preference blocks later requests; hiding deals with the views already up.
void AddsCalling::RemoveAdds() {
  PlayerPrefs::SetInt(PrefKeys::Adspur, 1);
  HideAllAds();
}

void AddsCalling::HideAllAds() {
  HideBanner();
  HideNativeBanner();
}

void AddsCalling::HideBanner() {
  if (AppLovinAdsManager* a = adapter()) a->HideBanner();
}

void AddsCalling::HideNativeBanner() {
  if (AppLovinAdsManager* a = adapter()) a->HideNativeBanner();
}

void AddsCalling::ShowRating() {
  StartCoroutine(SetTime());
  OpenStorePage();
}

void AddsCalling::MoreGames() { OpenStorePage(); }

void AddsCalling::OpenStorePage() const {
  const std::string& id = Application::identifier();
  if (!storePage.empty() && !id.empty()) OpenUrlOrPostIt(storePage + "?id=" + id);
}

void AddsCalling::ShowNativeRating() {
  if (PopupView* popups = PopupView::Instance()) popups->ShowNativeRating();
}

// With duration 1 and Delay 0.25 the calls come at about 0, 0.25, 0.5 and 0.75 s; a duration of 0
// or less makes none. The arguments are taken by value because the coroutine outlives the caller's
// expression.
Routine AddsCalling::RunFunctionForDuration(Callback m_Function, float duration, float Delay) {
  const float start = Time::realtimeSinceStartup();
  while (duration > Time::realtimeSinceStartup() - start) {
    if (m_Function) m_Function();
    co_await WaitForSecondsRealtime(Delay);
  }
}
