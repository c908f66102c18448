// The ad policy, its start routine, the shortcuts and the three view hooks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdObject.h"
#include "ads/AdsManager.h"
#include "ads/HideBanner.h"
#include "ads/NativeAdsController.h"
#include "ads/TimelineAdsController.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/core/SystemInfo.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/prefs/PlayerPrefs.h"
#include "services/KelmorAnalytics.h"
#include "services/PopupView.h"

namespace {
// Checks the ad policy from its first frame on: its timed start, the switches read from text, the
// shortcuts and the components that show or hide a view as their object opens and closes. The
// fixture steps no frame, so a test can still set preferences, readiness or the log flag before
// the policy starts. Tests that switch views themselves call SetUp first, because calls made
// before the formats are set up wait. They then compare the filtered list of view calls, which
// grows through a test unless the test clears it.
class AddsTest : public testing::Test {
 protected:
  void Frame() { engine.Step(1.0 / 60.0); }
  std::vector<std::string> Views() const {
    std::vector<std::string> out;
    for (const auto& c : ads.net->calls)
      if (c.starts_with("show-view") || c.starts_with("hide-view")) out.push_back(c);
    return out;
  }
  std::string ShowBannerCall() const { return "show-view banner " + AddIds::AppLovinBannerId; }
  std::string HideBannerCall() const { return "hide-view banner " + AddIds::AppLovinBannerId; }
  std::string ShowMrecCall() const { return "show-view mrec " + AddIds::AppLovinNativeBannerId; }
  std::string HideMrecCall() const { return "hide-view mrec " + AddIds::AppLovinNativeBannerId; }

  Engine engine;
  AdObject ads;
};

TEST_F(AddsTest, TheStartShowsTheBannerAfterSevenSecondsAndNoAppOpenOnAFreshInstall) {
  // Both app-open units are ready, so their absence at the end can only come from Show_Ads being
  // 0.
  AddIds::AppLovinAOIntId = "aoint";
  ads.net->SetReady(AddIds::AppLovinAOId, true);
  ads.net->SetReady("aoint", true);
  engine.RunFor(6.95);
  EXPECT_TRUE(Views().empty());
  engine.RunFor(0.1);
  EXPECT_EQ(Views(), (std::vector<std::string>{ShowBannerCall()}));
  // This reaches 10.05 s, past the app-open attempt that follows the banner by 2 s, at about 9 s.
  engine.RunFor(3);
  EXPECT_TRUE(ads.Shows().empty());  // "Show_Ads" is still 0
}

TEST_F(AddsTest, AfterTheFirstInterstitialRequestTheStartShowsAnAppOpenAdOnlyTwoSecondsAfterTheBanner) {
  PlayerPrefs::SetInt("Show_Ads", 1);
  ads.net->SetReady(AddIds::AppLovinAOId, true);
  // The app-open interstitial is ready as well but must stay unused, since the start asks for an
  // app-open ad only.
  ads.net->SetReady(AddIds::AppLovinAOIntId, true);
  engine.RunFor(8.95);
  EXPECT_TRUE(ads.Shows().empty());
  engine.RunFor(0.1);
  EXPECT_EQ(ads.Shows(), (std::vector<std::string>{"show app_open " + AddIds::AppLovinAOId}));
}

TEST_F(AddsTest, TheStartSilencesTheLogKeepsTheScreenAwakeAndTheObjectAcrossLoads) {
  engine.scenes().Register("Next", [] {});
  LogCapture log;
  Debug::Log("before the start");
  // The policy's start runs in this frame and silences errors as well as plain lines, so the
  // single captured line is the one from before.
  Frame();
  Debug::Log("after the start");
  Debug::LogError("an error after the start");
  EXPECT_TRUE(log.Contains("before the start"));
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::NeverSleep);
  SceneManager::LoadSceneAsync("Next");
  Frame();
  EXPECT_EQ(Adds::Instance(), ads.policy);
  EXPECT_EQ(AddsCalling::Instance(), ads.facade);
}

TEST_F(AddsTest, KeepDebugLogLeavesTheLogOn) {
  // The policy reads this static flag in its start, so it is set before the first frame and put
  // back straight after for the tests that follow.
  Adds::KeepDebugLog = true;
  LogCapture log;
  Frame();
  Adds::KeepDebugLog = false;
  Debug::Log("after the start");
  EXPECT_TRUE(log.Contains("after the start"));
}

TEST_F(AddsTest, ASecondPolicyDestroysItsOwnObject) {
  Ref<GameObject> copy = GameObject::Create("Ads copy");
  copy->AddComponent<Adds>();
  Frame();
  EXPECT_FALSE(copy) << "the second copy's object is still there";
  EXPECT_EQ(Adds::Instance(), ads.policy);
}

TEST_F(AddsTest, DisableAdsYesHidesTheBannerAndTheMrecAtOnceAndRefusesAllButRewarded) {
  ads.SetUp(engine);
  ads.facade->ShowBanner();
  ads.facade->ShowNativeAd();
  for (const char* text : {"YES", "Yes", "yes"}) {
    // Clearing the record each round shows that both hides are sent every time, even when the
    // policy is already at Yes.
    ads.net->calls.clear();
    ads.policy->SetAdsStatus(std::string(text));
    EXPECT_EQ(ads.policy->DisableAds, Adds::Status::Yes) << text;
    EXPECT_EQ(Views(), (std::vector<std::string>{HideBannerCall(), HideMrecCall()})) << text;
  }
  PlayerPrefs::SetInt("Show_Ads", 1);
  ads.net->SetReady(AddIds::AppLovinInterstitialId, true);
  ads.net->SetReady(AddIds::AppLovinRVId, true);
  ads.net->calls.clear();
  ads.facade->ShowBanner();
  ads.facade->ShowNativeAd();
  ads.facade->ShowAds();
  ads.facade->ShowAppOpenAd(false);
  ads.facade->ShowRewardedAds();
  EXPECT_EQ(ads.net->calls, (std::vector<std::string>{"show rewarded " + AddIds::AppLovinRVId}));
}

TEST_F(AddsTest, TheDocumentsSwitchesReadTheirTextStrictly) {
  const struct {
    std::optional<std::string> text;
    Adds::Status status;
    Adds::AdsPercentage percentage;
  } cases[] = {
      {std::nullopt, Adds::Status::No, Adds::AdsPercentage::P100},
      {"", Adds::Status::No, Adds::AdsPercentage::P100},
      {"yES", Adds::Status::Yes, Adds::AdsPercentage::P100},
      {"yes ", Adds::Status::No, Adds::AdsPercentage::P100},
      {"no", Adds::Status::No, Adds::AdsPercentage::P100},
      {"50", Adds::Status::No, Adds::AdsPercentage::P50},
      {"50%", Adds::Status::No, Adds::AdsPercentage::P100},
      {"100", Adds::Status::No, Adds::AdsPercentage::P100},
  };
  // The rows share one policy, so they also show that unmatched text resets a switch: Yes from
  // "yES" falls back to No at "yes ", and P50 from "50" to P100 at "50%".
  for (const auto& c : cases) {
    ads.policy->SetAdsStatus(c.text);
    ads.policy->SetAdsPercentage(c.text);
    EXPECT_EQ(ads.policy->DisableAds, c.status) << c.text.value_or("<none>");
    EXPECT_EQ(ads.policy->Ads, c.percentage) << c.text.value_or("<none>");
  }
}

TEST_F(AddsTest, TheMemoryTierTableAndTheDeviceQueries) {
  const std::pair<Adds::Memory, int> tiers[] = {{Adds::Memory::None, 0},    {Adds::Memory::_1GB, 1500},
                                                {Adds::Memory::_2GB, 2500}, {Adds::Memory::_3GB, 3500},
                                                {Adds::Memory::_4GB, 4500}, {static_cast<Adds::Memory>(7), 0}};
  SystemInfo::SetSystemMemorySizeOverride(3000);
  for (auto [tier, megabytes] : tiers) {
    ads.policy->LowMemoryDevice = tier;
    // deviceMemNeeded is worked out here from the tier, so the call must follow the change of
    // tier; the tier cast from 7 gives 0, as None does.
    ads.policy->GetMemory();
    EXPECT_EQ(ads.policy->deviceMemNeeded, megabytes);
    EXPECT_EQ(ads.policy->deviceMem, 3000);
    EXPECT_TRUE(ads.policy->HaveMemory());
  }
  Screen::SetOrientation(ScreenOrientation::Portrait);
  EXPECT_TRUE(ads.policy->IsPortrait());
  Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
  EXPECT_FALSE(ads.policy->IsPortrait());
  // 2400x1080 is a long 20:9 screen. 2048x1536 is 4:3, and its diagonal of 2560 pixels at 264 dpi
  // is about 9.7 inches.
  Screen::SetResolution(2400, 1080, false);
  EXPECT_FALSE(ads.policy->isIpad());
  Screen::SetResolution(2048, 1536, false);
  Screen::SetDpi(264);
  EXPECT_TRUE(ads.policy->isIpad());
}

TEST_F(AddsTest, HideBannerHidesItWhileUpHoldsRequestsBackAndAsksAgainWhenItCloses) {
  // The set-up ends at about 3 s, well before the start routine's own banner request at 7 s, so
  // the view calls recorded come from the panel and the test.
  ads.SetUp(engine);
  Frame();
  GameObject& panel = GameObject::Create("Panel");
  panel.AddComponent<HideBanner>();
  EXPECT_EQ(Views(), (std::vector<std::string>{HideBannerCall()}));
  ads.facade->ShowBanner();  // a timer's request while the panel is up
  EXPECT_EQ(Views().size(), 1u);
  panel.SetActive(false);
  EXPECT_EQ(Views(), (std::vector<std::string>{HideBannerCall(), ShowBannerCall()}));
  PlayerPrefs::SetInt("adspur", 1);  // the request on closing keeps to the facade's tests
  panel.SetActive(true);
  panel.SetActive(false);
  EXPECT_EQ(Views().size(), 3u);
}

TEST_F(AddsTest, NativeAdsControllerShowsTheMrecWhileUpUnlessAdFree) {
  ads.SetUp(engine);
  Frame();
  GameObject& panel = GameObject::Create("Panel");
  panel.AddComponent<NativeAdsController>();
  panel.SetActive(false);
  EXPECT_EQ(Views(), (std::vector<std::string>{ShowMrecCall(), HideMrecCall()}));
  PlayerPrefs::SetInt("SubscriptionOffer", 1);
  // While the offer is set, opening shows no MREC and closing sends no hide either, so the count
  // stays at 2.
  panel.SetActive(true);
  panel.SetActive(false);
  EXPECT_EQ(Views().size(), 2u);
}

TEST_F(AddsTest, TimelineAdsControllerActsOnlyWhileTheBannerTypeIsNone) {
  ads.SetUp(engine);
  Frame();
  GameObject& cutscene = GameObject::Create("Cutscene");
  cutscene.AddComponent<TimelineAdsController>();
  cutscene.SetActive(false);
  EXPECT_TRUE(Views().empty());  // a top banner: the hook stays out of the way
  // The type is changed with the hook already in place, so it must be read at each opening or
  // closing, not kept from the start.
  ads.policy->Banner = Adds::BannerType::None;
  cutscene.SetActive(true);  // the facade refuses the banner of type None
  cutscene.SetActive(false);
  EXPECT_EQ(Views(), (std::vector<std::string>{HideBannerCall()}));
}

TEST_F(AddsTest, TheShortcutsSkipAMissingFacadeAndTheRatingComesOnAboutHalfTheCalls) {
  GameObject& popups = GameObject::Create("Popups");
  popups.AddComponent<PopupView>();
  GameObject::Create("Analytics").AddComponent<KelmorAnalytics>();
  std::vector<std::string> screens;
  KelmorAnalytics::AddScreenListener([&](const std::string& name) { screens.push_back(name); });
  Frame();
  AdsManager::Analytics("Env EnvButton_1 Unlocked with RewardedVideo");
  EXPECT_EQ(screens, (std::vector<std::string>{"Env_EnvButton_1_Unlocked_with_RewardedVideo"}));
  auto prompts = [](bool hasProbility) {
    int n = 0;
    for (int i = 0; i < 200; ++i) {
      AdsManager::ShowNativeRating(hasProbility);
      // Open dialogs are dismissed after each call, so one found here belongs to this call alone.
      if (Dialogs::current()) ++n;
      while (Dialogs::current()) Dialogs::Dismiss();
    }
    return n;
  };
  EXPECT_EQ(prompts(false), 200);
  // Half of 200 is 100 with a standard deviation of about 7, so bounds of 70 and 130 leave over
  // four deviations each side for chance.
  const int some = prompts(true);
  EXPECT_GT(some, 70);
  EXPECT_LT(some, 130);

  ads.net->SetReady(AddIds::AppLovinInterstitialId, true);
  AdsManager::Interstitial_Ad();
  EXPECT_EQ(ads.Shows().size(), 1u);
  // The policy and the adapter sit on the same object and go with the facade. The shortcuts called
  // after the next frame must return without one, leaving the single earlier show.
  Object::Destroy(ads.facade->gameObject());
  Frame();
  AdsManager::Interstitial_Ad();
  AdsManager::Rewarded_Ad([] {});
  AdsManager::Rate_Us();
  AdsManager::MoreGames();
  AdsManager::ShowNativeRating(false);
  EXPECT_EQ(ads.Shows().size(), 1u);
}
}  // namespace
