#pragma once
// The ad adapter: the only code that talks to the ad network (platform/ads/AdNetwork.h). On its
// first frame it waits for the remote ad document (AdsProvider::Is_JsonLoaded) or, with no
// document address, 3 s of real time; then it subscribes to the network's initialised event, sets
// the SDK key from the asset "ApplovinSdkKey" and initialises the network. When the network is
// initialised it sets up interstitial, rewarded, app-open interstitial, app-open, banner and MREC,
// in that order: each subscribes its handlers, and the four full-screen formats load.
//
// Unit ids are read from AddIds at every call, so ids the document replaces apply to the next
// call. Every show tells the network what the player is doing (AdContext.h) first, so no house
// ad promotes it. Both interstitial units share the network's interstitial stream and neither
// handler set looks at the unit: a load of either logs both "Loaded Inter" and
// "Loaded AppOpen-Interstitial", and closing either claims the reward once and reloads twice (the
// second restarts the first).
//
// The facade's part (claiming the reward, re-opening the app-open gate) and the policy's banner
// type come through AdsFacadeSeam and AdsPolicySeam; whatever is not registered is skipped.
// The network is the one installed on the engine; without one, Awake installs the configured
// network (AdNetworkChoice.h). Main thread only; events arrive between frames.
//
// Until the formats are set up (the document can take up to 30 s), nothing reaches the network:
// the loads, banner and MREC calls and the debugger asked for meanwhile (the facade's reloads,
// the 7 s banner) are kept and played in order once it is, so every event they bring finds its
// handler. Full-screen shows need a ready unit and so do nothing before then. At most
// kMaxKeptCalls are kept; a later one is refused with a warning.
#include <functional>
#include <vector>

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class AdNetwork;
struct AdEvent;
enum class AdFormat;
enum class AdEventKind;

class AppLovinAdsManager : public Behaviour {
 public:
  static inline Ref<AppLovinAdsManager> _Instance;
  static AppLovinAdsManager* Instance() { return _Instance.get(); }

  bool ShowDebug = false;
  Coroutine LoadingCoroutine;
  bool IsNativeBannerLoaded = false;
  bool IsBannerLoaded = false;

  // The set-up routine's states.
  enum class SetUpState { Waiting, Initialising, FormatsSetUp };
  SetUpState setUpState() const { return setUpState_; }
  static constexpr std::size_t kMaxKeptCalls = 64;

  bool IsInterstitialLoaded() const;
  bool IsRewardedLoaded() const;
  bool IsAppOpenIntLoaded() const;
  bool IsAppOpenAdAvailable() const;

  void LoadInterstitial();
  void LoadRewardedAd();
  void LoadAppOpenInt();
  void LoadAppOpenAd();

  void ShowInterstitial();
  void ShowAppOpenInt();
  void ShowRewarded();
  void ShowAppOpenAd();
  void ShowBanner();
  void HideBanner();
  void ShowNativeBanner();
  void HideNativeBanner();

  // Restarts the reload routine: clear memory, 1 s of game time, load what is not ready (the
  // interstitial, rewarded, app-open and app-open interstitial units), re-open the app-open gate.
  void LoadAds();
  void OpenDebugger();
  // To the debug log, only while ShowDebug is on.
  void Logger(const std::string& text) const;
  // Hands the heap's free memory back to the system.
  void ClearMemory();

 protected:
  void Awake() override;
  void Start() override;

 private:
  Routine SetUp();
  Routine Reload();
  void SetUpFormats();
  void SetUpInterstitial();
  void SetUpRewarded();
  void SetUpAppOpenInt();
  void SetUpAppOpen();
  void SetUpBanner();
  void SetUpMrec();
  void ShowBannerNow();
  // Tells the network what the player is doing (AdContext.h), then shows.
  void ShowNow(AdFormat format, const std::string& unit);
  void ShowNativeBannerNow();
  using Handler = void (*)(AppLovinAdsManager&, const AdEvent&);
  // Subscribes `handler` for as long as this adapter lives.
  void On(AdFormat stream, AdEventKind kind, Handler handler);
  AdNetwork* network() const;
  bool Ready(AdFormat format, const std::string& unit) const;
  void LoadUnlessReady(AdFormat format, const std::string& unit);
  // Runs `call` now once the formats are set up, else keeps it for then.
  void WhenSetUp(const char* what, std::function<void()> call);

  SetUpState setUpState_ = SetUpState::Waiting;
  std::vector<std::function<void()>> kept_;
};
