/*
 * Drives the installed ad network through set-up, loads and shows, and answers its events. Start
 * runs SetUp, the network's initialised event runs SetUpFormats, and from then on a full-screen ad
 * that closes or fails to display leads through LoadAds and Reload to fresh loads. setUpState_ and
 * kept_ decide in WhenSetUp whether a call runs at once or waits. The two loaded flags, written by
 * the banner and MREC events, decide whether a show creates its view first. The network is looked
 * up anew at each use and may be null.
 */
#include "ads/AppLovinAdsManager.h"

#include "ads/AdContext.h"
#include "ads/AdNetworkChoice.h"
#include "ads/AddIds.h"
#include "ads/AdsFacadeSeam.h"
#include "ads/AdsPolicySeam.h"
#include "ads/AdsProvider.h"
#include "ads/DeviceClass.h"
#include "ads/SdkKeyManager.h"
#include "platform/ads/AdNetwork.h"
#include "platform/core/Debug.h"
#include "platform/core/FreeMemory.h"

namespace {
using K = AdEventKind;
using F = AdFormat;

void Nothing(AppLovinAdsManager&, const AdEvent&) {}
void Reloads(AppLovinAdsManager& m, const AdEvent&) { m.LoadAds(); }
void LogError(AppLovinAdsManager&, const AdEvent& e) { Debug::Log(e.error.ToString()); }
// Without a facade the reward is dropped; nothing here keeps it for later.
void Claim(AppLovinAdsManager&, const AdEvent&) {
  if (AdsFacadeSeam* facade = AdsFacadeSeam::Instance()) facade->ClaimReward();
}
}  // namespace

AdNetwork* AppLovinAdsManager::network() const { return AdNetwork::Installed(); }

void AppLovinAdsManager::Awake() {
  if (!_Instance) _Instance = this;
  AddIds::Init();
  // A network already on the engine stays, so one installed beforehand takes the place of the
  // configured one.
  if (!AdNetwork::Installed()) InstallConfiguredAdNetwork();
}

void AppLovinAdsManager::Start() { StartCoroutine(SetUp()); }

Routine AppLovinAdsManager::SetUp() {
  if (AddIds::JsonLink->empty())
    co_await WaitForSecondsRealtime(3);
  else
    co_await WaitUntil([] { return AdsProvider::Is_JsonLoaded.get(); });
  // Without a network the routine ends with the state still Waiting, so later calls go on being
  // kept up to the limit.
  AdNetwork* n = network();
  if (!n) co_return;
  // Subscribed before InitializeSdk so that the event cannot pass unheard. The handler holds a Ref
  // and tests it, because the network may raise the event after the adapter is gone.
  n->SubscribeInitialized([self = Ref<AppLovinAdsManager>(this)] {
    if (AppLovinAdsManager* m = self.get()) m->SetUpFormats();
  });
  if (auto key = SdkKeyManager::GetSdkObject()) {
    n->SetSdkKey(key->ApplovinSdkKey);
    Debug::Log("AppLovin SDK key set");
  } else {
    Debug::Report("AppLovin SDK key asset is missing; the SDK starts without a key");
  }
  // Set before InitializeSdk, so this step cannot overwrite the later one to FormatsSetUp.
  setUpState_ = SetUpState::Initialising;
  n->InitializeSdk();
  Logger("Initializing");
}

// Needs a network, which SetUpFormats has tested. Handler is a plain function pointer, so the
// lambdas passed in cannot capture anything; the adapter reaches them as their first argument.
void AppLovinAdsManager::On(AdFormat stream, AdEventKind kind, Handler handler) {
  network()->Subscribe(stream, kind, [self = Ref<AppLovinAdsManager>(this), handler](const AdEvent& e) {
    if (AppLovinAdsManager* m = self.get()) handler(*m, e);
  });
}

void AppLovinAdsManager::SetUpFormats() {
  if (!network()) return;
  setUpState_ = SetUpState::FormatsSetUp;  // the set-up's own loads go out as they come
  SetUpInterstitial();
  SetUpRewarded();
  SetUpAppOpenInt();
  SetUpAppOpen();
  SetUpBanner();
  SetUpMrec();
  // The list is moved out before it is played, so the loop does not walk a member that a call
  // could change. The state is already FormatsSetUp, so a kept call that comes back through
  // WhenSetUp runs at once instead of being queued. The clear makes sure the moved-from vector is
  // empty.
  auto kept = std::move(kept_);
  kept_.clear();
  for (const auto& call : kept) call();
}

// Before the set-up each LoadAds that runs to its end adds four entries, so 16 of them fill the 64
// places and the next call is refused. `what` serves only to name the refused call in the warning.
void AppLovinAdsManager::WhenSetUp(const char* what, std::function<void()> call) {
  if (setUpState_ == SetUpState::FormatsSetUp) {
    call();
  } else if (kept_.size() < kMaxKeptCalls) {
    kept_.push_back(std::move(call));
  } else {
    Debug::LogWarning(std::string("AppLovin SDK is not initialised yet; ") + what + " is refused");
  }
}

void AppLovinAdsManager::SetUpInterstitial() {
  On(F::Interstitial, K::Loaded, [](AppLovinAdsManager&, const AdEvent&) { Debug::Log("Loaded Inter"); });
  // A failed load is logged and not retried here; the next attempt comes with the next LoadAds.
  On(F::Interstitial, K::LoadFailed, LogError);
  On(F::Interstitial, K::Displayed, Nothing);
  On(F::Interstitial, K::Clicked, Nothing);
  On(F::Interstitial, K::Hidden, Reloads);
  On(F::Interstitial, K::DisplayFailed, Reloads);
  LoadInterstitial();
}

void AppLovinAdsManager::SetUpRewarded() {
  On(F::Rewarded, K::Loaded, [](AppLovinAdsManager&, const AdEvent&) { Debug::Log("Loaded Rewarded"); });
  On(F::Rewarded, K::LoadFailed, LogError);
  On(F::Rewarded, K::Displayed, Nothing);
  On(F::Rewarded, K::Clicked, Nothing);
  On(F::Rewarded, K::RevenuePaid, Nothing);
  On(F::Rewarded, K::Hidden, Reloads);
  On(F::Rewarded, K::DisplayFailed, Reloads);
  // The claim hangs on RewardReceived and not on Hidden, so a rewarded ad closed without that
  // event only reloads.
  On(F::Rewarded, K::RewardReceived, Claim);
  LoadRewardedAd();
}

void AppLovinAdsManager::SetUpAppOpenInt() {
  On(F::Interstitial, K::Loaded,
     [](AppLovinAdsManager&, const AdEvent&) { Debug::Log("Loaded AppOpen-Interstitial"); });
  On(F::Interstitial, K::LoadFailed, LogError);
  On(F::Interstitial, K::Displayed, Nothing);
  On(F::Interstitial, K::Clicked, Nothing);
  On(F::Interstitial, K::Hidden, [](AppLovinAdsManager& m, const AdEvent& e) {
    Claim(m, e);
    m.LoadAds();
  });
  On(F::Interstitial, K::DisplayFailed, Reloads);
  LoadAppOpenInt();
}

void AppLovinAdsManager::SetUpAppOpen() {
  On(F::AppOpen, K::Loaded, [](AppLovinAdsManager& m, const AdEvent&) { m.Logger("Loaded AppOpen"); });
  On(F::AppOpen, K::LoadFailed, [](AppLovinAdsManager& m, const AdEvent& e) { m.Logger(e.error.ToString()); });
  On(F::AppOpen, K::Displayed, Nothing);
  On(F::AppOpen, K::Clicked, Nothing);
  On(F::AppOpen, K::Hidden, Reloads);
  On(F::AppOpen, K::DisplayFailed, Reloads);
  LoadAppOpenAd();
}

// No load is started here, as the view is first created by ShowBannerNow. The flag set below stops
// later shows from creating it again; a failed load clears it, so the next show creates the view
// anew.
void AppLovinAdsManager::SetUpBanner() {
  On(F::Banner, K::Loaded, [](AppLovinAdsManager& m, const AdEvent& e) {
    Debug::Log("Loaded Banner");
    Debug::Log("************************************************* MAX BANNER LOADED IN : " +
               std::to_string(e.info.latencyMillis));
    m.IsBannerLoaded = true;
  });
  On(F::Banner, K::LoadFailed, [](AppLovinAdsManager& m, const AdEvent& e) {
    Debug::Log(e.error.ToString());
    Debug::Log("************************************************* MAX BANNER FAILED TO LOADED IN : " +
               std::to_string(e.error.latencyMillis));
    m.IsBannerLoaded = false;
  });
  for (K kind : {K::Clicked, K::RevenuePaid, K::Expanded, K::Collapsed}) On(F::Banner, kind, Nothing);
}

// Follows the banner's pattern, with IsNativeBannerLoaded as the flag that ShowNativeBannerNow
// reads.
void AppLovinAdsManager::SetUpMrec() {
  On(F::Mrec, K::Loaded, [](AppLovinAdsManager& m, const AdEvent& e) {
    m.Logger("Loaded MREC");
    Debug::Log("************************************************* MAX MREC LOADED IN : " +
               std::to_string(e.info.latencyMillis));
    m.IsNativeBannerLoaded = true;
  });
  On(F::Mrec, K::LoadFailed, [](AppLovinAdsManager& m, const AdEvent& e) {
    Debug::Log(e.error.ToString());
    Debug::Log("************************************************* MAX MREC FAILED TO LOADED IN : " +
               std::to_string(e.error.latencyMillis));
    m.IsNativeBannerLoaded = false;
  });
  for (K kind : {K::Clicked, K::RevenuePaid, K::Expanded, K::Collapsed}) On(F::Mrec, kind, Nothing);
}

bool AppLovinAdsManager::Ready(AdFormat format, const std::string& unit) const {
  AdNetwork* n = network();
  return n && n->IsReady(format, unit);
}

void AppLovinAdsManager::LoadUnlessReady(AdFormat format, const std::string& unit) {
  // The unit is the one named at the call, as the facade asked for it.
  WhenSetUp("a load", [this, format, unit] {
    // Readiness is tested when the call runs, not when it is kept, so a unit that has become ready
    // meanwhile is not loaded again. The kept closure lives in a member of the adapter, which is
    // why it can hold a bare `this`.
    if (AdNetwork* n = network(); n && !n->IsReady(format, unit)) n->Load(format, unit);
  });
}

bool AppLovinAdsManager::IsInterstitialLoaded() const { return Ready(F::Interstitial, AddIds::AppLovinInterstitialId); }
bool AppLovinAdsManager::IsRewardedLoaded() const { return Ready(F::Rewarded, AddIds::AppLovinRVId); }
bool AppLovinAdsManager::IsAppOpenIntLoaded() const { return Ready(F::Interstitial, AddIds::AppLovinAOIntId); }
bool AppLovinAdsManager::IsAppOpenAdAvailable() const { return Ready(F::AppOpen, AddIds::AppLovinAOId); }

void AppLovinAdsManager::LoadInterstitial() { LoadUnlessReady(F::Interstitial, AddIds::AppLovinInterstitialId); }
void AppLovinAdsManager::LoadRewardedAd() { LoadUnlessReady(F::Rewarded, AddIds::AppLovinRVId); }
void AppLovinAdsManager::LoadAppOpenInt() { LoadUnlessReady(F::Interstitial, AddIds::AppLovinAOIntId); }
void AppLovinAdsManager::LoadAppOpenAd() { LoadUnlessReady(F::AppOpen, AddIds::AppLovinAOId); }

// Callers must have found the unit ready: Ready is false without a network, so the pointer needs
// no test here.
void AppLovinAdsManager::ShowNow(AdFormat format, const std::string& unit) {
  AdNetwork* n = network();
  n->SetContext(AdContext());
  n->Show(format, unit);
}

void AppLovinAdsManager::ShowInterstitial() {
  if (IsInterstitialLoaded()) ShowNow(F::Interstitial, AddIds::AppLovinInterstitialId);
}
void AppLovinAdsManager::ShowAppOpenInt() {
  if (IsAppOpenIntLoaded()) ShowNow(F::Interstitial, AddIds::AppLovinAOIntId);
}
void AppLovinAdsManager::ShowRewarded() {
  AppLovinAdsManager* adapter = Instance();
  if (adapter && adapter->IsRewardedLoaded()) ShowNow(F::Rewarded, AddIds::AppLovinRVId);
}
// With nothing ready this shows nothing and starts a reload of all the full-screen units, so that
// a later call may find one.
void AppLovinAdsManager::ShowAppOpenAd() {
  if (IsAppOpenAdAvailable())
    ShowNow(F::AppOpen, AddIds::AppLovinAOId);
  else
    LoadAds();
}

void AppLovinAdsManager::ShowBanner() {
  WhenSetUp("a banner", [this] { ShowBannerNow(); });
}

void AppLovinAdsManager::ShowBannerNow() {
  AdNetwork* n = network();
  if (!n) return;
  const std::string& unit = AddIds::AppLovinBannerId;
  if (!IsBannerLoaded) {
    n->CreateView(F::Banner, unit, AdViewPosition::TopCenter);
    const AdsPolicySeam* policy = AdsPolicySeam::Instance();
    const AdBannerType type = policy ? policy->Banner() : AdBannerType::None;
    // TopBanner asks for a width of 468 on a tablet and 320 elsewhere, SmartBanner turns on the
    // adaptive option, and None leaves the view as created. The type is read only while no banner
    // is loaded, so changing it later does not alter a loaded one.
    if (type == AdBannerType::TopBanner) n->SetViewWidth(unit, IsTablet() ? 468.f : 320.f);
    if (type == AdBannerType::SmartBanner) n->SetViewExtraParameter(unit, "adaptive_banner", "true");
  }
  n->SetContext(AdContext());
  n->ShowView(F::Banner, unit);
}

// Goes through WhenSetUp like the show, so a show followed by a hide before the set-up is replayed
// in that order and the banner ends hidden.
void AppLovinAdsManager::HideBanner() {
  WhenSetUp("a banner hide", [this] {
    if (AdNetwork* n = network()) n->HideView(F::Banner, AddIds::AppLovinBannerId);
  });
}

void AppLovinAdsManager::ShowNativeBanner() {
  WhenSetUp("an MREC", [this] { ShowNativeBannerNow(); });
}

void AppLovinAdsManager::ShowNativeBannerNow() {
  AdNetwork* n = network();
  if (!n) return;
  const std::string& unit = AddIds::AppLovinNativeBannerId;
  if (!IsNativeBannerLoaded) {
    n->CreateView(F::Mrec, unit, AdViewPosition::CenterLeft);
    n->SetViewWidth(unit, 500.f);
  }
  n->SetContext(AdContext());
  n->ShowView(F::Mrec, unit);
}

void AppLovinAdsManager::HideNativeBanner() {
  WhenSetUp("an MREC hide", [this] {
    if (AdNetwork* n = network()) n->HideView(F::Mrec, AddIds::AppLovinNativeBannerId);
  });
}

void AppLovinAdsManager::LoadAds() {
  // Calls at 0 s and 0.4 s give one round of loads, at 1.4 s, because the second stops the first
  // during its wait.
  if (LoadingCoroutine) StopCoroutine(LoadingCoroutine);
  LoadingCoroutine = StartCoroutine(Reload());
}

Routine AppLovinAdsManager::Reload() {
  ClearMemory();
  co_await WaitForSeconds(1);
  LoadInterstitial();
  LoadRewardedAd();
  LoadAppOpenAd();
  LoadAppOpenInt();
  // The gate opens once the loads have been asked for, whether or not any of them has finished.
  if (AdsFacadeSeam* facade = AdsFacadeSeam::Instance()) facade->SetCanShowAppOpen(true);
  // Drops the handle of the routine that is ending, so the next LoadAds does not try to stop it.
  LoadingCoroutine = {};
}

void AppLovinAdsManager::OpenDebugger() {
  WhenSetUp("the debugger", [this] {
    if (AdNetwork* n = network()) n->OpenDebugger();
  });
}

void AppLovinAdsManager::Logger(const std::string& text) const {
  if (ShowDebug) Debug::Log(text);
}

void AppLovinAdsManager::ClearMemory() { ReturnFreeMemory(); }
