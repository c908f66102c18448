// The ad adapter on the manual clock against the recording network.
#include <gtest/gtest.h>

#include "ads/AdsFixture.h"
#include "ads/AppLovinAdsManager.h"
#include "ads/DeviceClass.h"
#include "ads/SdkKeyManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"

namespace {
using F = AdFormat;
using K = AdEventKind;

class AdapterTest : public AdsFixture {
 protected:
  AdapterTest() { ads = &GameObject::Create("Ads").AddComponent<AppLovinAdsManager>(); }

  // The set-up routine with no document address, then the network's initialised event.
  void StartAndInitialise() {
    // Clearing the address before the first frame selects the timed start, and 3.05 seconds carry
    // the engine just past its three-second wait.
    AddIds::JsonLink->clear();
    engine.RunFor(3.05);
    net->RaiseInitialized();
    // The raised event reaches the adapter in this frame. The set-up calls it causes are then
    // cleared, so a test sees only what it asks for itself.
    Frame();
    net->calls.clear();
  }
  std::vector<std::string> Loads() const { return net->CallsStartingWith("load"); }
  std::string FullScreenLoads() const {
    std::string s;
    for (const auto& c : Loads()) s += c + ";";
    return s;
  }

  AppLovinAdsManager* ads = nullptr;
  const std::string& inter = AddIds::AppLovinInterstitialId;
  const std::string& rv = AddIds::AppLovinRVId;
  const std::string& ao = AddIds::AppLovinAOId;
  const std::string& aoInt = AddIds::AppLovinAOIntId;
  const std::string& banner = AddIds::AppLovinBannerId;
  const std::string& mrec = AddIds::AppLovinNativeBannerId;
};

TEST_F(AdapterTest, WithoutADocumentAddressTheSdkStartsAfterThreeSecondsOfRealTime) {
  AddIds::JsonLink->clear();
  Time::SetTimeScale(0);  // a real-time wait runs on
  // The two runs stop on either side of the limit: nothing has gone out at 2.9 seconds, and both
  // calls are there at 3.05. The gap leaves room for whole frames.
  engine.RunFor(2.9);
  EXPECT_TRUE(net->calls.empty());
  engine.RunFor(0.15);
  EXPECT_EQ(net->calls, (std::vector<std::string>{"sdk key", "initialize"}));
  const auto asset = SdkKeyManager::GetSdkObject();
  ASSERT_TRUE(asset);
  EXPECT_EQ(net->sdkKey, asset->ApplovinSdkKey);
  EXPECT_TRUE(log.Contains("AppLovin SDK key set"));
  // The line saying that the key was set must not contain the key, and neither may any other
  // captured line.
  for (const auto& line : log.lines()) EXPECT_EQ(line.text.find(asset->ApplovinSdkKey), std::string::npos) << line.text;
  EXPECT_FALSE(log.Contains("Initializing"));  // a Logger line: ShowDebug is off
}

TEST_F(AdapterTest, WithADocumentAddressTheSdkWaitsForTheDocument) {
  AddIds::JsonLink = "file:///nowhere/document.json";
  engine.RunFor(10);
  EXPECT_TRUE(net->calls.empty());
  // The test raises the flag itself. The adapter watches only for the end of the fetch, so one
  // frame is enough for it to go on, without the three-second wait.
  AdsProvider::Is_JsonLoaded = true;
  Frame();
  EXPECT_EQ(net->calls, (std::vector<std::string>{"sdk key", "initialize"}));
}

TEST_F(AdapterTest, LoggerWritesOnlyWithShowDebug) {
  // Set before the start, because the "Initializing" line is written while the set-up routine
  // runs.
  ads->ShowDebug = true;
  StartAndInitialise();
  EXPECT_TRUE(log.Contains("Initializing"));
}

TEST_F(AdapterTest, TheInitialisedEventSetsUpTheSixFormatsInOrder) {
  AddIds::JsonLink->clear();
  engine.RunFor(3.05);
  // Starting the SDK must not load anything by itself; the loads belong to the network's
  // initialised event.
  EXPECT_TRUE(Loads().empty());
  net->RaiseInitialized();
  Frame();
  EXPECT_EQ(Loads(), (std::vector<std::string>{"load interstitial " + inter, "load rewarded " + rv,
                                               "load interstitial " + aoInt, "load app_open " + ao}));
  struct Row {
    F stream;
    K kind;
    int handlers;
  };
  // The count 2 in the interstitial rows comes from two sets of handlers on one stream, the plain
  // interstitial's and the app-open interstitial's. The zeros are checked as well, so a handler
  // added for such an event shows up here.
  const Row table[] = {
      {F::Interstitial, K::Loaded, 2},
      {F::Interstitial, K::LoadFailed, 2},
      {F::Interstitial, K::Displayed, 2},
      {F::Interstitial, K::Clicked, 2},
      {F::Interstitial, K::Hidden, 2},
      {F::Interstitial, K::DisplayFailed, 2},
      {F::Interstitial, K::RewardReceived, 0},
      {F::Rewarded, K::Loaded, 1},
      {F::Rewarded, K::RevenuePaid, 1},
      {F::Rewarded, K::Hidden, 1},
      {F::Rewarded, K::DisplayFailed, 1},
      {F::Rewarded, K::RewardReceived, 1},
      {F::AppOpen, K::Loaded, 1},
      {F::AppOpen, K::Hidden, 1},
      {F::AppOpen, K::DisplayFailed, 1},
      {F::AppOpen, K::RevenuePaid, 0},
      {F::Banner, K::Loaded, 1},
      {F::Banner, K::LoadFailed, 1},
      {F::Banner, K::Clicked, 1},
      {F::Banner, K::RevenuePaid, 1},
      {F::Banner, K::Expanded, 1},
      {F::Banner, K::Collapsed, 1},
      {F::Banner, K::Hidden, 0},
      {F::Mrec, K::Loaded, 1},
      {F::Mrec, K::Collapsed, 1},
      {F::Mrec, K::Displayed, 0},
  };
  for (const Row& r : table)
    EXPECT_EQ(net->Subscribers(r.stream, r.kind), r.handlers)
        << AdFormatName(r.stream) << " event " << static_cast<int>(r.kind);
}

TEST_F(AdapterTest, LoadsSkipUnitsThatAreReady) {
  StartAndInitialise();
  // Two of the four full-screen units are made ready, so four load calls may send out only the
  // other two. This keeps a loaded ad from being requested again.
  net->SetReady(inter, true);
  net->SetReady(ao, true);
  ads->LoadInterstitial();
  ads->LoadRewardedAd();
  ads->LoadAppOpenAd();
  ads->LoadAppOpenInt();
  EXPECT_EQ(Loads(), (std::vector<std::string>{"load rewarded " + rv, "load interstitial " + aoInt}));
}

TEST_F(AdapterTest, TheReloadHoldsWhileTheTimeScaleIsZero) {
  StartAndInitialise();
  // The reload waits in scaled time, unlike the start of the SDK. While the scale is 0 its wait of
  // about a second does not advance, so five seconds of running bring neither a load nor a change
  // of the gate.
  Time::SetTimeScale(0);
  ads->LoadAds();
  engine.RunFor(5);
  EXPECT_TRUE(Loads().empty());
  EXPECT_TRUE(facade.gate.empty());
  Time::SetTimeScale(1);
  engine.RunFor(1.05);
  // The reload asks for app open before the app-open interstitial, the reverse of the order at
  // set-up.
  EXPECT_EQ(Loads(), (std::vector<std::string>{"load interstitial " + inter, "load rewarded " + rv,
                                               "load app_open " + ao, "load interstitial " + aoInt}));
  // The gate is opened once, as part of the finished reload, and not when the reload is asked for.
  EXPECT_EQ(facade.gate, std::vector<bool>{true});
}

TEST_F(AdapterTest, OfTwoQuickReloadsOnlyTheSecondFinishes) {
  StartAndInitialise();
  ads->LoadAds();
  engine.RunFor(0.5);
  ads->LoadAds();
  // Now 1.1 seconds have passed since the first request but only 0.6 since the second. The first
  // routine would have finished by now, so the absence of loads shows that it was stopped.
  engine.RunFor(0.6);  // past the end of the first routine
  EXPECT_TRUE(Loads().empty());
  engine.RunFor(0.5);
  EXPECT_EQ(Loads().size(), 4u);
  // A single entry means that the stopped routine did not open the gate either.
  EXPECT_EQ(facade.gate, std::vector<bool>{true});
}

TEST_F(AdapterTest, BothInterstitialUnitsShareOneStream) {
  StartAndInitialise();
  // Raised for the app-open interstitial alone, yet both handlers write their line, since the
  // handlers do not tell the units apart.
  net->Raise(F::Interstitial, K::Loaded, aoInt);
  Frame();
  EXPECT_TRUE(log.Contains("Loaded Inter"));
  EXPECT_TRUE(log.Contains("Loaded AppOpen-Interstitial"));

  net->Raise(F::Interstitial, K::Hidden, inter);  // a plain interstitial closes
  Frame();
  // Both sets of handlers hear the hide, but just one of them claims the reward; a second claim
  // would pay the player twice.
  EXPECT_EQ(facade.claims, 1);
  engine.RunFor(1.1);
  EXPECT_EQ(Loads().size(), 4u);  // the second reload restarted the first
  EXPECT_EQ(facade.gate, std::vector<bool>{true});
}

TEST_F(AdapterTest, TheEventTable) {
  StartAndInitialise();
  net->Raise(F::Rewarded, K::Loaded, rv);
  net->Raise(F::AppOpen, K::Loaded, ao);
  net->Raise(F::Interstitial, K::LoadFailed, inter, 40, "no fill");
  net->Raise(F::Rewarded, K::RewardReceived, rv);
  // The events raised above are all delivered in this one frame.
  Frame();
  EXPECT_TRUE(log.Contains("Loaded Rewarded"));
  EXPECT_FALSE(log.Contains("Loaded AppOpen"));  // a Logger line
  EXPECT_TRUE(log.Contains("Ad error: no fill (after 40 ms)"));
  // The one claim comes from the RewardReceived event; the loads and the failed load must not add
  // to it.
  EXPECT_EQ(facade.claims, 1);

  // A display failure or a hide of any full-screen format starts the reload.
  for (F stream : {F::Interstitial, F::Rewarded, F::AppOpen})
    for (K kind : {K::DisplayFailed, K::Hidden}) {
      // Cleared in every round, because the handle set by the first event would otherwise satisfy
      // the check for all that follow.
      ads->LoadingCoroutine = {};
      // "unit" is none of the configured ids, so the reload has to depend on the stream and the
      // kind of event alone.
      net->Raise(stream, kind, "unit");
      Frame();
      EXPECT_TRUE(ads->LoadingCoroutine) << AdFormatName(stream) << " " << static_cast<int>(kind);
    }
}

TEST_F(AdapterTest, ShowsGoOutOnlyForReadyUnits) {
  StartAndInitialise();
  ads->ShowInterstitial();
  ads->ShowAppOpenInt();
  ads->ShowRewarded();
  // The blank after "show" matters: without it the prefix would also match the "show-view" calls
  // of banners.
  EXPECT_TRUE(net->CallsStartingWith("show ").empty());
  ads->ShowAppOpenAd();  // not ready: reloads instead
  EXPECT_TRUE(ads->LoadingCoroutine);
  for (const std::string* unit : {&inter, &aoInt, &rv, &ao}) net->SetReady(*unit, true);
  ads->ShowInterstitial();
  ads->ShowAppOpenInt();
  ads->ShowRewarded();
  ads->ShowAppOpenAd();
  EXPECT_EQ(net->CallsStartingWith("show "),
            (std::vector<std::string>{"show interstitial " + inter, "show interstitial " + aoInt, "show rewarded " + rv,
                                      "show app_open " + ao}));
}

TEST_F(AdapterTest, ABannerIsCreatedAgainUntilItHasLoaded) {
  StartAndInitialise();
  Screen::SetResolution(2400, 1080, false);  // a phone (the default desktop window is a tablet)
  ads->ShowBanner();
  // A first show takes three steps in this order: create the view, give it a width, then make it
  // visible.
  EXPECT_EQ(net->calls, (std::vector<std::string>{"create banner " + banner + " top-centre",
                                                  "width " + banner + (IsTablet() ? " 468" : " 320"),
                                                  "show-view banner " + banner}));
  net->calls.clear();
  ads->ShowBanner();  // before the first load completed: created again
  EXPECT_EQ(net->CallsStartingWith("create").size(), 1u);

  // The load event is what marks the banner as loaded, and its 123 milliseconds appear in the log.
  // From here on a show needs no new view.
  net->Raise(F::Banner, K::Loaded, banner, 123);
  Frame();
  EXPECT_TRUE(ads->IsBannerLoaded);
  EXPECT_TRUE(log.Contains("Loaded Banner"));
  EXPECT_TRUE(log.Contains("************************************************* MAX BANNER LOADED IN : 123"));
  net->calls.clear();
  ads->ShowBanner();
  EXPECT_EQ(net->calls, std::vector<std::string>{"show-view banner " + banner});

  net->Raise(F::Banner, K::LoadFailed, banner, 77, "no fill");
  Frame();
  // A failed load takes the mark back, so the next show creates the view again instead of showing
  // one without an ad.
  EXPECT_FALSE(ads->IsBannerLoaded);
  EXPECT_TRUE(log.Contains("************************************************* MAX BANNER FAILED TO LOADED IN : 77"));
  net->calls.clear();
  ads->ShowBanner();
  EXPECT_EQ(net->CallsStartingWith("create").size(), 1u);
  ads->HideBanner();
  EXPECT_EQ(net->calls.back(), "hide-view banner " + banner);
}

TEST_F(AdapterTest, BannerWidthFollowsTheTypeAndTheDeviceClass) {
  StartAndInitialise();
  struct Case {
    AdBannerType type;
    int width, height;
    float dpi;
    std::string expected;  // the call after the create, or "" for none
  };
  // The size is the diagonal in pixels divided by the dpi: 2048 x 1536 gives 2560 pixels, and 2560
  // / 264 is about 9.7 inches, while 1280 x 960 gives 1600 / 250 = 6.4. The second row would come
  // to some 26 inches, but its long shape alone makes it a phone.
  const Case cases[] = {
      {AdBannerType::TopBanner, 2400, 1080, 400, "width " + banner + " 320"},  // ratio 2: a phone
      {AdBannerType::TopBanner, 2400, 1080, 100, "width " + banner + " 320"},  // however large
      {AdBannerType::TopBanner, 2048, 1536, 264, "width " + banner + " 468"},  // 9.7 in: a tablet
      {AdBannerType::TopBanner, 1280, 960, 250, "width " + banner + " 320"},   // 6.4 in: a phone
      {AdBannerType::SmartBanner, 2048, 1536, 264, "extra " + banner + " adaptive_banner=true"},
      {AdBannerType::None, 2048, 1536, 264, ""},
  };
  for (const Case& c : cases) {
    Screen::SetResolution(c.width, c.height, false);
    Screen::SetDpi(c.dpi);
    policy.banner = c.type;
    net->calls.clear();
    // No load event is raised in this loop, so each show creates the view anew and the width or
    // extra call can be seen in each row.
    ads->ShowBanner();
    ASSERT_GE(net->calls.size(), 2u);
    // Three calls mean create, one setting, show, and the setting is in the middle. Type None
    // sends no setting, which leaves two calls and compares as "". The ASSERT above stops a run
    // with fewer.
    EXPECT_EQ(net->calls.size() == 3 ? net->calls[1] : "", c.expected) << c.width << "x" << c.height << " @" << c.dpi;
  }
  // The same screens turned upright must give the same class, so the longer side may come first or
  // second.
  EXPECT_FALSE(IsTabletScreen(1080, 2400, 400));
  EXPECT_TRUE(IsTabletScreen(1536, 2048, 264));
}

TEST_F(AdapterTest, TheMrecView) {
  StartAndInitialise();
  // The MREC view follows the banner's pattern of create, width and show, but its width is a fixed
  // 500 that does not depend on the device class.
  ads->ShowNativeBanner();
  EXPECT_EQ(net->calls, (std::vector<std::string>{"create mrec " + mrec + " centre-left", "width " + mrec + " 500",
                                                  "show-view mrec " + mrec}));
  net->Raise(F::Mrec, K::Loaded, mrec, 55);
  Frame();
  EXPECT_TRUE(ads->IsNativeBannerLoaded);
  EXPECT_FALSE(log.Contains("Loaded MREC"));  // a Logger line
  EXPECT_TRUE(log.Contains("************************************************* MAX MREC LOADED IN : 55"));
  net->calls.clear();
  // Once loaded, the view is only shown and hidden, and no second create goes out.
  ads->ShowNativeBanner();
  ads->HideNativeBanner();
  EXPECT_EQ(net->calls, (std::vector<std::string>{"show-view mrec " + mrec, "hide-view mrec " + mrec}));
  net->Raise(F::Mrec, K::LoadFailed, mrec, 9, "timeout");
  Frame();
  EXPECT_FALSE(ads->IsNativeBannerLoaded);
  EXPECT_TRUE(log.Contains("************************************************* MAX MREC FAILED TO LOADED IN : 9"));
}

TEST_F(AdapterTest, IdsAreReadAtEveryCall) {
  StartAndInitialise();
  // The id changes after the set-up, as it does when a fetched document brings new ones. An
  // adapter that kept its own copy would go on loading the old unit.
  AddIds::AppLovinInterstitialId = "00000000000000aa";
  ads->LoadInterstitial();
  EXPECT_EQ(Loads(), std::vector<std::string>{"load interstitial 00000000000000aa"});
}

TEST_F(AdapterTest, TheFirstAdapterStaysTheInstance) {
  // A second component must not take over Instance(), or callers would reach an adapter other than
  // the one set up first.
  AppLovinAdsManager& second = GameObject::Create("Ads2").AddComponent<AppLovinAdsManager>();
  EXPECT_EQ(AppLovinAdsManager::Instance(), ads);
  EXPECT_NE(AppLovinAdsManager::Instance(), &second);
}
}  // namespace

namespace {
TEST_F(AdapterTest, WhatIsAskedBeforeTheFormatsAreSetUpWaitsAndThenGoesOutInOrder) {
  AddIds::JsonLink = "file:///nowhere/document.json";  // the document is still on its way
  Frame();
  // Nothing is set up at this point, so these four requests have to be kept and sent later in the
  // order they were made.
  ads->ShowBanner();  // the 7 s banner and a facade fall-back, early
  ads->LoadAds();
  ads->HideNativeBanner();
  ads->OpenDebugger();
  engine.RunFor(10);
  EXPECT_TRUE(net->calls.empty()) << "nothing reaches the network before it is initialised";
  EXPECT_EQ(ads->setUpState(), AppLovinAdsManager::SetUpState::Waiting);
  // The states advance one at a time: the end of the fetch leads to Initialising, and only the
  // network's own event leads to FormatsSetUp.
  AdsProvider::Is_JsonLoaded = true;
  Frame();
  EXPECT_EQ(ads->setUpState(), AppLovinAdsManager::SetUpState::Initialising);
  EXPECT_EQ(net->calls, (std::vector<std::string>{"sdk key", "initialize"}));
  net->calls.clear();
  net->RaiseInitialized();
  Frame();
  EXPECT_EQ(ads->setUpState(), AppLovinAdsManager::SetUpState::FormatsSetUp);
  std::vector<std::string> calls;
  // Subscriptions are left out, because this test is about the order of loads, views and the
  // debugger.
  for (const auto& c : net->calls)
    if (!c.starts_with("subscribe")) calls.push_back(c);
  const std::vector<std::string> setUpLoads = {"load interstitial " + inter, "load rewarded " + rv,
                                               "load interstitial " + aoInt, "load app_open " + ao};
  std::vector<std::string> expected = setUpLoads;
  // LoadAds was called second, but its loads stand last. Its wait of about a second ran out during
  // the ten seconds above, when the hide and the debugger request had already been kept.
  for (const std::string& kept :
       {"create banner " + banner + " top-centre", "width " + banner + (IsTablet() ? " 468" : " 320"),
        "show-view banner " + banner, "hide-view mrec " + mrec, std::string("debugger")})
    expected.push_back(kept);
  // The reload's loads found the set-up's loads under way: the recording network answers
  // "not ready" for them, so each goes out again.
  for (const std::string& load :
       {"load interstitial " + inter, "load rewarded " + rv, "load app_open " + ao, "load interstitial " + aoInt})
    expected.push_back(load);
  EXPECT_EQ(calls, expected);
  // The banner's handlers were there before its view was made, so its load is heard.
  net->Raise(F::Banner, K::Loaded, banner);
  Frame();
  EXPECT_TRUE(ads->IsBannerLoaded);
}

TEST_F(AdapterTest, BeyondWhatItKeepsTheAdapterRefusesWithAWarning) {
  AddIds::JsonLink = "file:///nowhere/document.json";
  Frame();
  // Three more requests than the adapter keeps, so the limit is passed whatever its value is.
  for (std::size_t i = 0; i < AppLovinAdsManager::kMaxKeptCalls + 3; ++i) ads->HideBanner();
  EXPECT_TRUE(log.Contains("AppLovin SDK is not initialised yet; a banner hide is refused"));
  AdsProvider::Is_JsonLoaded = true;
  Frame();
  net->RaiseInitialized();
  Frame();
  // Exactly the kept number goes out after the set-up; the three refused requests are dropped and
  // not made up for later.
  EXPECT_EQ(net->CallsStartingWith("hide-view").size(), AppLovinAdsManager::kMaxKeptCalls);
}
}  // namespace
