/*
 * Scores are set or raised directly on the controller, then the verdict is read back from the
 * trace lines, the result panels and the stored coins. Tests that force the end with TimerEnd need
 * just the controller scene and one step. Those that need a running clock go through StartMatch
 * and PlayPastStart first. Trace events pile up within a test, so the counts cover everything
 * since its start.
 */
#include "MatchWorld.h"

#include <limits>

namespace {

// `outcome` is the word expected in the trace. `text` is the reason shown on a loss and stays
// empty for a win, where the coin text is checked instead.
struct EndCase {
  bool hunter;
  int runners, hunters;
  const char* outcome;
  const char* text;
};

class ClockEnd : public MatchWorld, public ::testing::WithParamInterface<EndCase> {};

// No arena is built, so nothing but the direct TimerEnd call can end this match. With 2 to 2, a
// hunter player loses to the runners' text and a runner player to the hunters'.
TEST_P(ClockEnd, StrictlyMorePointsWinsAndATieLosesWithTheOtherSidesText) {
  const EndCase& c = GetParam();
  BuildController();
  engine.Step(0.01);
  gc->playerIsChaser = c.hunter;
  gc->runnerScore = c.runners;
  gc->chaserScore = c.hunters;
  gc->TimerEnd();

  auto result = Events("result");
  ASSERT_EQ(result.size(), 1u);
  bool won = std::string(c.outcome) == "win";
  EXPECT_EQ(result[0]["outcome"], c.outcome);
  EXPECT_EQ(result[0]["text"], c.text);
  EXPECT_EQ(result[0]["coins"], won ? 300 : 0);
  EXPECT_EQ(gc->outcome(), won ? MatchOutcome::win : MatchOutcome::lose);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Coins), won ? 300 : 0);
  EXPECT_EQ(Shown(ui->WinPanel), won);
  EXPECT_EQ(Shown(ui->LosePanel), !won);
  EXPECT_EQ(Time::timeScale(), 0.f);
  EXPECT_FALSE(Shown(gc->hudCanvas));
  if (won)
    EXPECT_EQ(ui->WinCoins->text, "300 Coins");
  else
    EXPECT_EQ(ui->LoseText->text, c.text);
}

INSTANTIATE_TEST_SUITE_P(Scores, ClockEnd,
                         ::testing::Values(EndCase{true, 2, 2, "lose", "Runners Scored More Points"},
                                           EndCase{false, 2, 2, "lose", "Hunters Scored More Points"},
                                           EndCase{true, 0, 0, "lose", "Runners Scored More Points"},
                                           EndCase{true, 1, 2, "win", ""}, EndCase{false, 2, 1, "win", ""},
                                           EndCase{true, 3, 1, "lose", "Runners Scored More Points"},
                                           EndCase{false, 0, 4, "lose", "Hunters Scored More Points"}));

class LastDelivery : public MatchWorld, public ::testing::WithParamInterface<bool> {};

// With two bananas the first delivery must leave the match open and the second must end it,
// whichever side the player is on. About two of the clock's five seconds are gone by then, so the
// ten seconds run afterwards reach well past its natural end and would expose a second result.
TEST_P(LastDelivery, EndsTheMatchAtOnceAndNoClockEndFollows) {
  bool hunter = GetParam();
  StartMatch(hunter ? 1 : 0, true, 9, 2, 5);
  PlayPastStart();
  ASSERT_TRUE(timer->timerIsRunning);
  gc->AddtoRunnerScore();
  EXPECT_TRUE(Events("result").empty());
  gc->AddtoRunnerScore();
  EXPECT_FALSE(timer->timerIsRunning);
  EXPECT_FALSE(timer->IsInvoking("Tick"));
  Time::SetTimeScale(1);  // even with time running again the clock stays stopped
  engine.RunFor(10, 0.05);
  auto result = Events("result");
  ASSERT_EQ(result.size(), 1u);
  EXPECT_EQ(result[0]["outcome"], hunter ? "lose" : "win");
  EXPECT_EQ(result[0]["text"], hunter ? "Runners Got All the Bananas !" : "");
  EXPECT_EQ(ui->runnerScore->text, "2");
}

INSTANTIATE_TEST_SUITE_P(Roles, LastDelivery, ::testing::Bool());

TEST_F(MatchWorld, CatchesNeverEndTheMatch) {
  StartMatch(1);
  PlayPastStart();
  for (int i = 0; i < 20; ++i) gc->AddtoHunterScore();
  EXPECT_TRUE(Events("result").empty());
  EXPECT_EQ(ui->chaserScore->text, "20");
  EXPECT_EQ(Events("score").back()["hunter"], 20);
  EXPECT_EQ(Time::timeScale(), 1.f);
}

// Starting from 50 coins, two wins give 50 + 300 + 300 = 650. The trace's `coins` is therefore the
// new balance, not the prize.
TEST_F(MatchWorld, EveryWinPaysThreeHundredCoinsAndTheResultPanelAloneDoesNot) {
  BuildController();
  engine.Step(0.01);
  PlayerPrefs::SetInt(PrefKeys::Coins, 50);
  gc->runnerScore = 1;  // a runner player ahead on the clock
  gc->TimerEnd();
  gc->TimerEnd();
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Coins), 650);
  EXPECT_EQ(Events("result").back()["coins"], 650);
  ui->WinGame();  // shows the panel; the controller pays
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Coins), 650);
  EXPECT_EQ(Events("result").size(), 2u);
  // Adding 300 here would pass the largest int by 253, so the balance must stop at the maximum
  // instead of wrapping to a negative number.
  PlayerPrefs::SetInt(PrefKeys::Coins, std::numeric_limits<int>::max() - 47);  // a hand-edited store
  gc->TimerEnd();
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Coins), std::numeric_limits<int>::max());
}

}  // namespace
