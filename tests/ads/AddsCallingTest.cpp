// The ad facade over the recording network, on the manual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ads/AdObject.h"
#include "platform/core/Application.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/TimeFreeze.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/prefs/PlayerPrefs.h"
#include "services/PopupView.h"

namespace {
using F = AdFormat;
using K = AdEventKind;

// Drives the ad facade by its public calls and by pause, focus and scene events, and judges it by
// the calls the recording network keeps, the time scale and the facade's own flags. The fixture
// adds a PopupView that outlives scene loads and steps one frame, so each test begins with the ad
// object started. A test then sets readiness, preferences and the CanShowAppOpen gate, and makes
// its request. A wait is checked by running the engine to just under it and then just over.
class AddsCallingTest : public testing::Test {
 protected:
  AddsCallingTest() {
    engine.scenes().Register("First", [] {});
    engine.scenes().Register("Second", [] {});
    GameObject& popups = GameObject::Create("Popups");
    Object::DontDestroyOnLoad(popups);
    popups.AddComponent<PopupView>();
    Frame();  // the ad object's first frame
  }
  // The time bump gives back the scale it found, so tests that set 0 end at 0; the scale is put
  // back to 1 here.
  ~AddsCallingTest() override { Time::SetTimeScale(1); }

  void Frame() { engine.Step(1.0 / 60.0); }
  void Ready(const std::string& unit) { ads.net->SetReady(unit, true); }
  // The adapter's formats subscribed, as after the network's initialised event.
  void Initialise() {
    engine.RunFor(3.05);
    ads.net->RaiseInitialized();
    Frame();
  }
  void Load(const std::string& scene) {
    SceneManager::LoadSceneAsync(scene);
    Frame();
    Frame();
  }
  static bool PromptUp() { return Dialogs::current() != nullptr; }
  // No frame runs between the two changes: pause listeners have heard both on return, while the
  // app-open attempt needs engine time run afterwards.
  void Resume() {
    engine.SetApplicationPause(true);
    engine.SetApplicationPause(false);
  }

  // The order matters: AdObject's constructor makes its objects in the current engine and runs
  // AddIds::Init, so the engine comes before it and the facade and unit ids after it.
  Engine engine;
  AdObject ads;
  AddsCalling& facade = *ads.facade;
  const std::string& inter = AddIds::AppLovinInterstitialId;
  const std::string& rv = AddIds::AppLovinRVId;
  const std::string& ao = AddIds::AppLovinAOId;
  const std::string& aoInt = AddIds::AppLovinAOIntId;
};

TEST_F(AddsCallingTest, TheFiftyPercentPolicyLetsTheOddRequestsOfTheProcessThrough) {
  const struct {
    Adds::AdsPercentage policy;
    bool ready;
    std::vector<bool> reached;  // requests 1..6 reaching InterstitialAds
    int counted;                // callCount after them
  } cases[] = {
      {Adds::AdsPercentage::P50, true, {true, false, true, false, true, false}, 6},
      {Adds::AdsPercentage::P50, false, {true, false, true, false, true, false}, 6},
      {Adds::AdsPercentage::P100, true, {true, true, true, true, true, true}, 0},
      {Adds::AdsPercentage::P100, false, {true, true, true, true, true, true}, 0},
  };
  for (const auto& c : cases) {
    // The counter is static and runs on from row to row; without the reset the second P50 row
    // would end at 12 instead of 6.
    AddsCalling::callCount = 0;
    ads.policy->Ads = c.policy;
    ads.net->SetReady(inter, c.ready);
    const std::size_t before = ads.Shows().size();
    std::vector<bool> reached;
    for (int i = 0; i < 6; ++i) {
      // The open gate serves as the probe: a request the policy holds back leaves it open, and one
      // let through closes it even with nothing ready to show.
      facade.CanShowAppOpen = true;
      facade.ShowAds();
      reached.push_back(!facade.CanShowAppOpen);  // InterstitialAds closes the gate first
    }
    const int shows = static_cast<int>(ads.Shows().size() - before);
    EXPECT_EQ(reached, c.reached) << "P50=" << (c.policy == Adds::AdsPercentage::P50) << " ready=" << c.ready;
    EXPECT_EQ(shows, c.ready ? static_cast<int>(std::count(c.reached.begin(), c.reached.end(), true)) : 0);
    EXPECT_EQ(AddsCalling::callCount, c.counted);
  }
  EXPECT_EQ(PlayerPrefs::GetInt("Show_Ads"), 1);
}

TEST_F(AddsCallingTest, RemovedAdsLeaveTheFlagAndTheCounterAloneButRewardedAdsStillShow) {
  facade.RemoveAdds();
  EXPECT_EQ(PlayerPrefs::GetInt("adspur"), 1);
  // P50 would count every request that reached it, so a counter still at 0 after two requests
  // shows that the purchase is tested before the policy and before Show_Ads is written.
  ads.policy->Ads = Adds::AdsPercentage::P50;
  Ready(inter);
  Ready(rv);
  facade.ShowAds();
  facade.ShowAds();
  EXPECT_EQ(PlayerPrefs::GetInt("Show_Ads"), 0);
  EXPECT_EQ(AddsCalling::callCount, 0);
  EXPECT_TRUE(ads.Shows().empty());
  facade.ShowRewardedAds();
  EXPECT_EQ(ads.Shows(), (std::vector<std::string>{"show rewarded " + rv}));
}

TEST_F(AddsCallingTest, EachAdFreeFlagRefusesEveryAdButRewarded) {
  const std::vector<std::function<void()>> flags = {
      [this] { ads.policy->DisableAds = Adds::Status::Yes; },
      [] { PlayerPrefs::SetInt("SubscriptionOffer", 2); },
      [] { PlayerPrefs::SetInt("adspur", 1); },
  };
  for (const auto& set : flags) {
    ads.policy->DisableAds = Adds::Status::No;
    PlayerPrefs::SetInt("SubscriptionOffer", 0);
    PlayerPrefs::SetInt("adspur", 0);
    // With Show_Ads at 1 and all four units ready, neither a fresh install nor a missing ad can
    // explain a refusal.
    PlayerPrefs::SetInt("Show_Ads", 1);
    set();
    EXPECT_TRUE(facade.NoAdsPurchased());
    for (const auto& unit : {inter, rv, ao, aoInt}) Ready(unit);
    const std::size_t before = ads.net->calls.size();
    facade.ShowBanner();
    facade.ShowNativeAd();
    facade.ShowAds();
    facade.ShowInAppsAdds();
    facade.ShowAppOpenAd(false);
    EXPECT_TRUE(ads.CallsSince(before).empty());
    facade.ShowRewardedAds();
    EXPECT_EQ(ads.CallsSince(before), (std::vector<std::string>{"show rewarded " + rv}));
  }
}

TEST_F(AddsCallingTest, EachRequestFallsBackToWhatIsReady) {
  const struct {
    const char* what;
    std::vector<std::string> ready;
    std::string shown;  // empty: nothing shown, a reload started
  } interstitialCases[] =
      {
          {"interstitial ready", {inter, rv}, "show interstitial " + inter},
          {"only rewarded ready", {rv}, "show rewarded " + rv},
          {"nothing ready", {}, ""},
      },
    rewardedCases[] = {
        {"rewarded ready", {rv, aoInt}, "show rewarded " + rv},
        {"only the app-open interstitial ready", {aoInt}, "show interstitial " + aoInt},
        {"nothing ready", {}, ""},
    };
  auto run = [&](const auto& cases, const std::function<void()>& request) {
    for (const auto& c : cases) {
      for (const auto& unit : {inter, rv, ao, aoInt}) ads.net->SetReady(unit, false);
      for (const auto& unit : c.ready) Ready(unit);
      // Emptying the handle ties the later check to this request: a handle set afterwards means
      // that the request itself started a reload.
      ads.adapter->LoadingCoroutine = {};
      const std::size_t before = ads.net->calls.size();
      request();
      const auto calls = ads.CallsSince(before);
      EXPECT_EQ(calls, c.shown.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.shown}) << c.what;
      EXPECT_EQ(static_cast<bool>(ads.adapter->LoadingCoroutine), c.shown.empty()) << c.what;
      EXPECT_FALSE(facade.CanShowAppOpen) << c.what;
    }
  };
  run(interstitialCases, [this] { facade.ShowAds(); });
  run(rewardedCases, [this] { facade.ShowRewardedAds(); });
}

TEST_F(AddsCallingTest, ClosingTheAppOpenInterstitialThatStoodInForARewardedAdClaimsTheReward) {
  // The Hidden event reaches the adapter only once its formats are subscribed, so the set-up must
  // be finished before the ad is raised as closed.
  Initialise();
  Ready(aoInt);
  int rewards = 0;
  facade.ShowRewardedAds([&] { ++rewards; });
  ASSERT_EQ(ads.Shows().back(), "show interstitial " + aoInt);
  ads.net->Raise(F::Interstitial, K::Hidden, aoInt);
  Frame();
  EXPECT_EQ(rewards, 1);
  EXPECT_TRUE(AddsCalling::Reward.empty());
}

TEST_F(AddsCallingTest, APendingRewardRunsOnceAndARequestWithoutOneKeepsIt) {
  facade.ClaimReward();  // nothing pending: nothing happens
  std::vector<int> runs;
  facade.ShowRewardedAds([&] { runs.push_back(1); });
  // A request with no callback leaves the first one pending. The claim after it runs that callback
  // and empties the slot, so the second claim adds nothing.
  facade.ShowRewardedAds();
  facade.ClaimReward();
  facade.ClaimReward();
  EXPECT_EQ(runs, (std::vector<int>{1}));
  facade.ShowRewardedAds([&] { runs.push_back(2); });
  facade.ShowRewardedAds([&] { runs.push_back(3); });  // replaces the unclaimed one
  facade.ClaimReward();
  EXPECT_EQ(runs, (std::vector<int>{1, 3}));
}

TEST_F(AddsCallingTest, AppOpenOnlyNeverShowsTheAppOpenInterstitial) {
  PlayerPrefs::SetInt("Show_Ads", 1);
  Ready(aoInt);
  // The argument true limits the request to the app-open unit, so the ready interstitial is passed
  // over and a reload starts instead.
  facade.ShowAppOpenAd(true);
  EXPECT_TRUE(ads.Shows().empty());
  EXPECT_TRUE(ads.adapter->LoadingCoroutine);
  facade.CanShowAppOpen = true;
  Ready(ao);
  facade.ShowAppOpenAd(true);
  EXPECT_EQ(ads.Shows(), (std::vector<std::string>{"show app_open " + ao}));
  facade.CanShowAppOpen = true;
  facade.ShowAppOpenAd(false);
  EXPECT_EQ(ads.Shows().back(), "show interstitial " + aoInt);
}

TEST_F(AddsCallingTest, AFreshInstallShowsNoAppOpenOnResumeUntilTheFirstInterstitialRequest) {
  Load("Second");
  Ready(ao);
  Resume();
  // Half a second is past the quarter-second wait that follows a resume, so the empty list means a
  // refusal and not an attempt still to come.
  engine.RunFor(0.5);
  EXPECT_TRUE(ads.Shows().empty());
  EXPECT_FALSE(PromptUp());
  facade.ShowAds();  // nothing else ready: a reload, which re-opens the gate after 1 s
  engine.RunFor(1.1);
  ASSERT_TRUE(facade.CanShowAppOpen);
  Resume();
  engine.RunFor(0.5);
  EXPECT_EQ(ads.Shows(), (std::vector<std::string>{"show app_open " + ao}));
}

TEST_F(AddsCallingTest, AMissingAppOpenAdBringsTheRatingPromptOutsideTheFirstSceneOnly) {
  PlayerPrefs::SetInt("Show_Ads", 1);
  for (const char* scene : {"First", "Second"}) {
    Load(scene);
    facade.CanShowAppOpen = true;
    ads.adapter->LoadingCoroutine = {};
    Resume();
    // 0.3 s covers the wait after a resume and keeps the whole test far below the 3 s of
    // PopupView's own timed prompt.
    engine.RunFor(0.3);
    EXPECT_EQ(PromptUp(), std::string(scene) == "Second") << scene;
    EXPECT_TRUE(ads.adapter->LoadingCoroutine) << scene;
    if (PromptUp()) Dialogs::Dismiss();
  }
  EXPECT_TRUE(ads.Shows().empty());
}

TEST_F(AddsCallingTest, PausesAndResumesWithinAQuarterSecondGiveOneAttemptAfterTheLast) {
  PlayerPrefs::SetInt("Show_Ads", 1);
  Ready(ao);
  std::vector<bool> heard;
  const auto id = AddsCalling::onGamePaused.Add([&](bool paused) { heard.push_back(paused); });
  // The resumes fall at 0, 0.1 and 0.2 s and the loop ends at 0.3 s. A wait counted from the first
  // would have ended at 0.25 s, so the empty list shows that each resume starts the wait afresh.
  for (int i = 0; i < 3; ++i) {
    Resume();
    engine.RunFor(0.1);
  }
  EXPECT_TRUE(ads.Shows().empty());  // 0.1 s after the last resume
  engine.RunFor(0.1);
  EXPECT_TRUE(ads.Shows().empty());
  engine.RunFor(0.1);
  EXPECT_EQ(ads.Shows(), (std::vector<std::string>{"show app_open " + ao}));
  EXPECT_EQ(heard, (std::vector<bool>{true, false, true, false, true, false}));
  AddsCalling::onGamePaused.Remove(id);
  Resume();
  EXPECT_EQ(heard.size(), 6u);
}

TEST_F(AddsCallingTest, LosingTheFocusOrMinimisingIsOnePauseUntilBothAreBack) {
  std::vector<bool> heard;
  AddsCalling::onGamePaused.Add([&](bool paused) { heard.push_back(paused); });
  engine.SetApplicationFocus(true);  // the window's first focus: no change
  // The focus loss starts the pause and the minimising adds nothing to it. Focus returns while the
  // window is still minimised, so the end is reported only when the second cause goes.
  engine.SetApplicationFocus(false);
  engine.SetApplicationPause(true);
  engine.SetApplicationFocus(true);
  engine.SetApplicationPause(false);
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(AddsCallingTest, AnAppOpenRequestAtTimeScaleZeroRunsTheGameForHalfASecondOfRealTime) {
  for (bool adReady : {false, true}) {
    PlayerPrefs::SetInt("Show_Ads", 1);
    facade.CanShowAppOpen = true;
    ads.net->SetReady(ao, adReady);
    Time::SetTimeScale(0);
    facade.ShowAppOpenAd(true);
    EXPECT_EQ(Time::timeScale(), 1) << adReady;
    // The checks at 0.45 s and 0.55 s stand on either side of the half second, after which the 0
    // found at the request comes back, ad or no ad.
    engine.RunFor(0.45);
    EXPECT_EQ(Time::timeScale(), 1) << adReady;
    engine.RunFor(0.1);
    EXPECT_EQ(Time::timeScale(), 0) << adReady;
  }
}

TEST_F(AddsCallingTest, TheBumpGivesTimeBackOnlyWhenNoAdHoldsItByThen) {
  PlayerPrefs::SetInt("Show_Ads", 1);
  ads.net->SetReady(ao, true);
  facade.ShowAppOpenAd(true);  // at time scale 1: the bump remembers 1
  GameObject& shownAd = GameObject::Create("AdOverlay");
  TimeFreeze::Hold(&shownAd);  // as the ad on screen does
  // The bump ends at 0.5 s while the hold is in force, so its remembered 1 must not be applied;
  // the release then brings the scale back to 1.
  engine.RunFor(0.6);
  EXPECT_EQ(Time::timeScale(), 0) << "the bump's end must not run the game under the ad";
  TimeFreeze::Release(&shownAd);
  EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(AddsCallingTest, TheRatingBumpsTimeAndOpensTheStorePageWhichMoreGamesOpensAlone) {
  std::vector<std::string> opened;
  Application::SetUrlOpener([&](const std::vector<std::string>& argv) {
    opened.push_back(argv.back());
    return true;
  });
  facade.storePage = "https://play.example/store/apps/details";
  Application::SetIdentifier("com.torvane.quillfen");
  Time::SetTimeScale(0);
  facade.ShowRating();
  EXPECT_EQ(Time::timeScale(), 1);
  Application::SetIdentifier("org.example.other");  // the identity is read at the time of the call
  facade.MoreGames();
  EXPECT_EQ(opened, (std::vector<std::string>{"https://play.example/store/apps/details?id=com.torvane.quillfen",
                                              "https://play.example/store/apps/details?id=org.example.other"}));
  engine.RunFor(0.6);
  EXPECT_EQ(Time::timeScale(), 0);
}

TEST_F(AddsCallingTest, RunFunctionForDurationCallsAtEachDelayWhileTheDurationLasts) {
  int calls = 0;
  // The first call comes inside StartCoroutine, before any frame. After 0.9 s the next would fall
  // at 1.2 s, past the 1 s duration, so running for 2 s gives four in all.
  facade.StartCoroutine(AddsCalling::RunFunctionForDuration([&] { ++calls; }, 1.0f, 0.3f));
  EXPECT_EQ(calls, 1);
  engine.RunFor(2);
  EXPECT_EQ(calls, 4);  // at 0, 0.3, 0.6 and 0.9 s
}

TEST_F(AddsCallingTest, ASecondFacadeNeitherReplacesTheFirstNorGoes) {
  // The first live facade keeps its place and the second's object stays, unlike a second Adds,
  // which destroys its own object.
  AddsCalling& second = GameObject::Create("More").AddComponent<AddsCalling>();
  Frame();
  EXPECT_EQ(AddsCalling::Instance(), &facade);
  EXPECT_FALSE(second.gameObject().IsDestroyed());
  EXPECT_EQ(AdsFacadeSeam::Instance(), &facade);
}
}  // namespace
