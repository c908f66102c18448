/*
 * The clock is started by hand with Init on a controller scene without an arena, so no spawn or AI
 * interferes. Texts and the final result are read from the trace with their times. Steps of 0.05 s
 * keep each one-second tick within the 0.06 s tolerance.
 */
#include "MatchWorld.h"

namespace {

struct ClockCase {
  int length;
  std::vector<std::string> texts;  // every text shown, in order
  int firstRed;                    // index into texts of the first red one
};

class TimerTimeline : public MatchWorld, public ::testing::WithParamInterface<ClockCase> {};

// For length 3 the ticks at 1, 2 and 3 s show 03, 02 and 01, and the result comes at 4 s. For
// length 0 the text 01 and the result both fall on the first second. In the 11 s case red starts
// at index 2, the text 09.
TEST_P(TimerTimeline, ShowsOneSecondMoreThanRemainsTurnsRedAtNineAndEndsOnTheTickAfterOne) {
  const ClockCase& c = GetParam();
  BuildController();
  engine.Step(0.01);
  timer->timeRemaining = c.length;
  double start = Time::timeAsDouble();
  timer->Init();
  // Two seconds beyond the expected end leave room for a surplus tick or second result to show up.
  engine.RunFor(c.length + 3.0, 0.05);

  auto clock = Events("clock");
  ASSERT_EQ(clock.size(), c.texts.size());
  for (size_t i = 0; i < clock.size(); ++i) {
    EXPECT_EQ(clock[i]["text"], c.texts[i]) << i;
    EXPECT_EQ(clock[i]["red"].get<bool>(), static_cast<int>(i) >= c.firstRed) << i;
    EXPECT_NEAR(clock[i]["t"].get<double>() - start, 1.0 + static_cast<double>(i), 0.06) << i;
  }
  auto result = Events("result");
  ASSERT_EQ(result.size(), 1u);
  EXPECT_NEAR(result[0]["t"].get<double>() - start, c.length + 1.0, 0.06);
  EXPECT_EQ(timer->timeRemaining, 0);
  EXPECT_FALSE(timer->timerIsRunning);
}

INSTANTIATE_TEST_SUITE_P(Lengths, TimerTimeline,
                         ::testing::Values(ClockCase{0, {" 00: 01"}, 0},
                                           ClockCase{3, {" 00: 03", " 00: 02", " 00: 01"}, 0},
                                           ClockCase{11,
                                                     {" 00: 11", " 00: 10", " 00: 09", " 00: 08", " 00: 07", " 00: 06",
                                                      " 00: 05", " 00: 04", " 00: 03", " 00: 02", " 00: 01"},
                                                     2}));

// The display adds one second before splitting: 59 becomes 60 and reads 01: 00, 125 becomes 126
// and reads 02: 06. Minutes don't roll over into hours, so 6000 reads 100: 01.
TEST(TimerDisplay, MinutesAndSecondsOfOneMoreSecond) {
  Engine engine;
  GameObject& go = GameObject::Create();
  auto& timer = go.AddComponent<Timer>();
  timer.timeText = go.AddComponent<Text>();
  for (auto [shown, text] : std::vector<std::pair<float, std::string>>{
           {0, " 00: 01"}, {58, " 00: 59"}, {59, " 01: 00"}, {125, " 02: 06"}, {6000, " 100: 01"}}) {
    timer.DisplayTime(shown);
    EXPECT_EQ(timer.timeText->text, text) << shown;
  }
}

// Two ticks in 2.5 s take 5 down to 3. The end is due at 6 s of game time, and 2.5 + 4 passes it
// despite the 30 s pause.
TEST_F(MatchWorld, APauseOfAnyLengthConsumesNoMatchTime) {
  BuildController();
  engine.Step(0.01);
  timer->timeRemaining = 5;
  timer->Init();
  engine.RunFor(2.5, 0.05);
  Time::SetTimeScale(0);
  engine.RunFor(30, 0.05);
  EXPECT_EQ(Events("clock").size(), 2u);
  EXPECT_EQ(timer->timeRemaining, 3);
  Time::SetTimeScale(1);
  engine.RunFor(4, 0.05);
  EXPECT_EQ(Events("result").size(), 1u);
}

// Undisturbed, this clock would end at 3 s. Stopped after its first tick, it must give no more
// texts and no result.
TEST_F(MatchWorld, DisableTimerStopsTheClockForGood) {
  BuildController();
  engine.Step(0.01);
  timer->timeRemaining = 2;
  timer->Init();
  engine.RunFor(1.5, 0.05);
  timer->DisableTimer();
  engine.RunFor(10, 0.05);
  EXPECT_FALSE(timer->IsInvoking("Tick"));
  EXPECT_EQ(Events("clock").size(), 1u);
  EXPECT_TRUE(Events("result").empty());
}

}  // namespace
