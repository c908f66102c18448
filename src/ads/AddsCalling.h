#pragma once
// The ad facade: the one object game code asks for ads (AddsCalling::Instance(); callers test it
// and skip the ad when it is missing). It applies the ad-free test, the "Show_Ads" flag, the 50 %
// interstitial policy and the app-open gate, chooses a ready format from the adapter with its
// fall-backs or asks it to reload, claims the pending reward once, and asks for an app-open ad
// 0.25 s of real time after every return of the app from the background. It fills
// AdsFacadeSeam while it is the instance.
//
// The app counts as paused while its window is minimised or has lost the focus; each change of
// that state is one pause or resume (OnApplicationPause / OnApplicationFocus, which the window
// and headless callers send to the engine).
#include <cstdint>
#include <functional>
#include <string>

#include "ads/AdsFacadeSeam.h"
#include "ads/AdsStateField.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class AppLovinAdsManager;

class AddsCalling : public Behaviour, public AdsFacadeSeam {
 public:
  using Callback = std::function<void()>;

  static inline Ref<AddsCalling> _Instance;
  static AddsCalling* Instance() { return _Instance.get(); }
  static inline AdsStateEvent<&AdsState::Reward> Reward;
  static inline AdsStateEvent<&AdsState::onGamePaused> onGamePaused;

  bool CanShowAppOpen = true;
  Coroutine AppOpenCoroutine;
  Ref<AppLovinAdsManager> _AppLovinAdsManager;
  // Interstitial requests counted under the 50 % policy, for the life of the engine.
  static inline AdsStateField<&AdsState::callCount> callCount;

  // The store's details page, set by the scene from the deployment configuration; a link names
  // the app with the query key `id`, Application::identifier() read at the time of the call.
  // Empty, or no identifier, opens nothing.
  std::string storePage;

  static constexpr float kAppOpenResumeDelaySeconds = 0.25f;
  static constexpr float kTimeBumpSeconds = 0.5f;

  void ShowBanner();
  void ShowNativeAd();
  void ShowAds();
  void ShowInAppsAdds();
  void ShowRewardedAds(Callback m_Reward = nullptr);
  void ShowAppOpenAd(bool ShowOnlyAppOpen);
  void ShowGamePausedAppOpen();
  bool CanShowAppOpenAd() const;
  void RestrictAppOpen() { CanShowAppOpen = false; }
  void AppOpenState(bool status) { CanShowAppOpen = status; }
  void ClaimReward() override;
  bool NoAdsPurchased() const;
  void RemoveAdds();
  void HideAllAds();
  void HideBanner();
  void HideNativeBanner();
  void ShowRating();
  void MoreGames();
  void ShowNativeRating();
  // Runs m_Function at once and then every Delay seconds of real time while less than
  // `duration` seconds of real time have passed. For the caller to start.
  static Routine RunFunctionForDuration(Callback m_Function, float duration, float Delay);

  // The adapter this facade drives: the reference taken on the first frame, or the adapter's
  // instance before then.
  AppLovinAdsManager* adapter() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

 private:
  void SetCanShowAppOpen(bool open) override { CanShowAppOpen = open; }
  void InterstitialAds();
  void RewardedAds();
  // A pause or a resume when the app's state changes between paused and not.
  void SetAppState(bool minimised, bool unfocused);
  void OpenStorePage() const;
  Routine DelayedAppOpen();
  Routine SetTime();

  bool minimised_ = false;
  bool unfocused_ = false;
};
