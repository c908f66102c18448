// The match's ad requests: an interstitial at the pause, win and lose screens, and the
// double-coins button's rewarded ad with its count-up on real time.
#include <functional>

#include "MatchWorld.h"
#include "ads/AdObject.h"

namespace {

TEST_F(MatchWorld, ThePauseWinAndLoseScreensEachAskForAnInterstitial) {
  BuildController();
  AdObject ads;
  ads.net->SetReady(AddIds::AppLovinInterstitialId, true);
  engine.Step(0.01);
  UI_Manager& screens = *ui;
  const std::pair<const char*, std::function<void()>> opens[] = {{"pause", [&] { screens.PauseGame(); }},
                                                                 {"win", [&] { screens.WinGame(); }},
                                                                 {"lose", [&] { screens.LoseGame(); }}};
  for (const auto& [what, open] : opens) {
    const std::size_t before = ads.Shows().size();
    open();
    EXPECT_EQ(ads.Shows().size(), before + 1) << what;
    EXPECT_EQ(Time::timeScale(), 0.f) << what;
  }
  EXPECT_EQ(PlayerPrefs::GetInt("Show_Ads"), 1);
}

TEST_F(MatchWorld, DoubleCoinsShowsTheRewardedAdAndCountsUpWhileTheGameIsFrozen) {
  BuildController();
  AdObject ads;
  ads.net->SetReady(AddIds::AppLovinRVId, true);
  engine.Step(0.01);
  gc->runnerScore = 1;  // a runner player ahead on the clock wins, and the controller pays
  gc->TimerEnd();
  ui->Free2xCoins();
  EXPECT_EQ(ads.Shows().back(), "show rewarded " + AddIds::AppLovinRVId);
  EXPECT_FALSE(Shown(ui->freeCoinsBtn));
  engine.RunFor(0.9);
  EXPECT_EQ(ui->WinCoins->text, "300 Coins");
  engine.RunFor(2.2);
  EXPECT_EQ(ui->WinCoins->text, "600 Coins");
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Coins), 300);  // the text counts; the store pays once
}

TEST_F(MatchWorld, WithoutTheAdFacadeDoubleCoinsDoesNothing) {
  BuildController();
  engine.Step(0.01);
  ui->WinGame();
  ui->Free2xCoins();
  EXPECT_TRUE(Shown(ui->freeCoinsBtn));
  engine.RunFor(3.5);
  EXPECT_EQ(ui->WinCoins->text, "300 Coins");
}
}  // namespace
