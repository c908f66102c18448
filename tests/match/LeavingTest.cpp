/*
 * Checks the ways out of a match (next arena, replay, main menu) together with the freezes that
 * hold game time at 0. Leaving sets time running again and loads the target scene about three game
 * seconds later, so whatever froze time during that wait would also stop the load. The later tests
 * therefore let the clock run out, or a delivery arrive, while a load is pending. The rest cover
 * pausing, the ad panel, the coin text and the store link.
 */
#include "MatchWorld.h"

#include <algorithm>
#include <functional>
#include <set>

#include "match/DisableAfterTime.h"
#include "platform/core/Application.h"
#include "platform/core/Random.h"
#include "platform/ui/Notices.h"

namespace {

std::string ActiveScene() { return SceneManager::GetActiveScene().name; }

// One allowed arena means a fixed successor; several mean a random draw, of which any result
// passes.
struct NextCase {
  int from;
  std::vector<int> allowed;
};

class Next : public MatchWorld, public ::testing::WithParamInterface<NextCase> {};

TEST_P(Next, UnlocksTheFollowingArenaAndLoadsTheMatchAfterThreeGameSeconds) {
  const NextCase& c = GetParam();
  PlayerPrefs::SetInt(PrefKeys::Env, c.from);
  BuildController();
  engine.Step(0.01);
  ui->WinGame();
  ui->NextBtn();
  // The unlocked arena is from + 1 whatever is drawn: from arena 2 the key for 3 is set even when
  // Env becomes 0.
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::EnvUnlocked(c.from + 1)), 1);
  // The choice is already stored when NextBtn returns, long before the scene loads.
  int next = PlayerPrefs::GetInt(PrefKeys::Env);
  EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), next), c.allowed.end()) << next;
  EXPECT_FALSE(Shown(ui->WinPanel));
  EXPECT_TRUE(Shown(ui->LoadingPanel));
  EXPECT_EQ(Time::timeScale(), 1.f);
  // Looks on both sides of the wait: at 2.9 s the match scene must not be active yet, by 3.2 s it
  // must be.
  engine.RunFor(2.9, 0.05);
  EXPECT_NE(ActiveScene(), "Controller");
  engine.RunFor(0.3, 0.05);
  EXPECT_EQ(ActiveScene(), "Controller");
}

// Arena 0 leads to 1 and 1 to 2, while 2 and 3 both draw from 0, 1 and 2.
INSTANTIATE_TEST_SUITE_P(Arenas, Next,
                         ::testing::Values(NextCase{0, {1}}, NextCase{1, {2}}, NextCase{2, {0, 1, 2}},
                                           NextCase{3, {0, 1, 2}}));

TEST_F(MatchWorld, FromArenaTwoNextDrawsEveryArenaIncludingTwoAgain) {
  std::set<int> drawn;
  for (int i = 0; i < 60; ++i) {
    // NextBtn writes its draw to Env, so each round sets it back to 2; after a draw of 0 the next
    // round would otherwise give 1 for certain.
    PlayerPrefs::SetInt(PrefKeys::Env, 2);
    // A seed per round makes the 60 draws repeatable, so the set collected is the same on each
    // run.
    Random::InitState(static_cast<std::uint32_t>(i));
    // Built once, after Env and the seed are set. The engine is not stepped again, so no game time
    // passes between presses and none of the requested loads falls due.
    if (i == 0) {
      BuildController();
      engine.Step(0.01);
    }
    ui->NextBtn();
    drawn.insert(PlayerPrefs::GetInt(PrefKeys::Env));
  }
  EXPECT_EQ(drawn, (std::set<int>{0, 1, 2}));
}

TEST_F(MatchWorld, ReplayGoesToArenaSelectionAndMainMenuToTheMenu) {
  struct Case {
    bool replay;
    const char* scene;
  };
  for (const Case& c : {Case{true, "EnvSelection"}, Case{false, "MainMenu"}}) {
    // Built anew for each case, because the first one ends in another scene.
    BuildController();
    engine.Step(0.01);
    ui->LoseGame();
    if (c.replay)
      ui->ReplayGame();
    else
      ui->MainMenu();
    engine.RunFor(3.1, 0.05);
    EXPECT_EQ(ActiveScene(), c.scene);
  }
}

TEST_F(MatchWorld, DoubleCoinsWithoutTheAdFacadeDoesNothing) {
  BuildController();
  engine.Step(0.01);
  // One point against none when the clock ends is a win, and that win pays the 300 coins checked
  // below.
  gc->runnerScore = 1;  // a runner player ahead on the clock
  gc->TimerEnd();
  ui->Free2xCoins();
  engine.RunFor(4, 0.05);
  EXPECT_TRUE(Shown(ui->freeCoinsBtn));
  EXPECT_EQ(ui->WinCoins->text, "300 Coins");
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Coins), 300);
  ui->UpdateCoins(452);
  EXPECT_EQ(ui->WinCoins->text, "452 Coins");
}

TEST_F(MatchWorld, PauseHoldsTheGameAndResumeGivesItBack) {
  StartMatch(0);
  ui->PauseGame();
  EXPECT_TRUE(Shown(ui->PausePanel));
  EXPECT_FALSE(Shown(gc->hudCanvas));
  EXPECT_EQ(Time::timeScale(), 0.f);
  ui->UnPauseGame();
  EXPECT_FALSE(Shown(ui->PausePanel));
  EXPECT_TRUE(Shown(gc->hudCanvas));
  EXPECT_EQ(Time::timeScale(), 1.f);
}

// The ad-loading panel gives time back when it hides, unless something else froze the game
// meanwhile ("No Ads", then Esc within its two seconds).
struct FreezeCase {
  const char* name;
  std::function<void(UI_Manager&)> meanwhile;
  // 1 when the panel was the last thing holding the game, 0 when a pause or a result screen still
  // holds it.
  float scaleAfterThePanel;
};

class AdPanelAndFreeze : public MatchWorld, public ::testing::WithParamInterface<FreezeCase> {};

TEST_P(AdPanelAndFreeze, ThePanelResumesOnlyWhatNothingElseHolds) {
  StartMatch(0);
  PlayPastStart();
  ui->AdLoadingPanel->AddComponent<DisableAfterTime>().waitTime = 2;
  ui->RemoveAds();
  EXPECT_EQ(Time::timeScale(), 0.f);
  // The other action comes at 1 s, within the panel's two seconds; the run after it ends at 2.1 s,
  // just past them.
  engine.RunFor(1, 0.05);
  GetParam().meanwhile(*ui);
  engine.RunFor(1.1, 0.05);
  EXPECT_FALSE(Shown(ui->AdLoadingPanel));
  EXPECT_EQ(Time::timeScale(), GetParam().scaleAfterThePanel);
}

INSTANTIATE_TEST_SUITE_P(Holders, AdPanelAndFreeze,
                         ::testing::Values(FreezeCase{"Nothing", [](UI_Manager&) {}, 1},
                                           FreezeCase{"Pause", [](UI_Manager& ui) { ui.PauseGame(); }, 0},
                                           FreezeCase{"Win", [](UI_Manager& ui) { ui.WinGame(); }, 0},
                                           FreezeCase{"Lose", [](UI_Manager& ui) { ui.LoseGame(); }, 0},
                                           FreezeCase{"PauseAndResume",
                                                      [](UI_Manager& ui) {
                                                        ui.PauseGame();
                                                        ui.UnPauseGame();
                                                        EXPECT_EQ(Time::timeScale(), 0.f);  // the ad panel still holds
                                                      },
                                                      1}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(MatchWorld, LeavingEndsEveryFreeze) {
  StartMatch(0);
  PlayPastStart();
  ui->RemoveAds();
  ui->PauseGame();
  // The ad panel and the pause both hold the game here. One call has to drop both, or the wait
  // before the load, which counts game time, would not move.
  ui->MainMenu();
  EXPECT_EQ(Time::timeScale(), 1.f);
}

TEST_F(MatchWorld, RateUsOpensTheConfiguredStorePageOnly) {
  std::vector<std::string> opened;
  // Stands in for the system's opener: it notes the last argument, the address, and reports
  // success without starting anything.
  Application::SetUrlOpener([&](const std::vector<std::string>& argv) {
    opened.push_back(argv.back());
    return true;
  });
  BuildController();
  ui->RateUs();
  // Until storePage is set the button opens nothing.
  EXPECT_TRUE(opened.empty());
  ui->storePage = "https://store.example/app?id=quillfen";
  ui->RateUs();
  EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/app?id=quillfen"});
  EXPECT_EQ(Notices::Get().Current(), nullptr);
}

TEST_F(MatchWorld, ARateLinkThatCannotBeOpenedIsShownForThePlayerToCopy) {
  Application::SetUrlOpener([](const std::vector<std::string>&) { return false; });
  BuildController();
  ui->storePage = "https://store.example/app?id=quillfen";
  ui->RateUs();
  ASSERT_NE(Notices::Get().Current(), nullptr);
  // Searches for the address within the notice, so the words around it may change.
  EXPECT_NE(Notices::Get().Current()->find("https://store.example/app?id=quillfen"), std::string::npos);
}

// Leaving runs the 3 s wait with time going again; neither the clock nor a last delivery may end
// the match meanwhile and freeze time under the pending load.
TEST_F(MatchWorld, TheClockRunningOutAfterLeavingFromPauseDoesNotHoldTheLoad) {
  StartMatch(0, true, 9, 2, 2);
  PlayPastStart();
  ASSERT_TRUE(timer->timerIsRunning);
  ui->PauseGame();
  ui->MainMenu();
  engine.RunFor(1.5, 0.05);
  EXPECT_FALSE(timer->timerIsRunning);  // the clock ran out during the wait
  EXPECT_EQ(gc->outcome(), MatchOutcome::none);
  EXPECT_EQ(Time::timeScale(), 1.f);
  // 1.5 s and 1.6 s make 3.1 s since leaving, just past the wait.
  engine.RunFor(1.6, 0.05);
  EXPECT_EQ(ActiveScene(), "MainMenu");
  EXPECT_TRUE(Events("result").empty());
  EXPECT_EQ(Time::timeScale(), 1.f);
}

TEST_F(MatchWorld, ALastDeliveryAfterATimedOutMatchDoesNotHoldTheLoad) {
  StartMatch(0, true, 9, 1, 0);
  PlayPastStart();
  ASSERT_EQ(Events("result").size(), 1u);  // lost 0 to 0 on the clock
  ui->ReplayGame();
  engine.RunFor(1, 0.05);
  // The match already has its result and the player has left, so this point must not freeze time,
  // pay coins or write a second result.
  gc->AddtoRunnerScore();
  EXPECT_EQ(Time::timeScale(), 1.f);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Coins), 0);
  engine.RunFor(2.1, 0.05);
  EXPECT_EQ(ActiveScene(), "EnvSelection");
  EXPECT_EQ(Events("result").size(), 1u);
}

}  // namespace
