// The window's clock while the player is away: held time never reaches the game.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace {
// Runs two one-second waits, one on real time and one on game time, across a span in which the
// clock is held. The engine owns the holdable clock, which owns the manual one, so the test moves
// time by hand and then runs frames.
class Waiter : public Behaviour {
 public:
  bool realDone = false, scaledDone = false;
  Routine Real() {
    co_await WaitForSecondsRealtime(1);
    realDone = true;
  }
  Routine Scaled() {
    co_await WaitForSeconds(1);
    scaledDone = true;
  }
};
}  // namespace

TEST(HoldableClockTest, TheHeldSpanNeverCountsAndTheGameGoesOnWhereItWas) {
  auto source = std::make_unique<ManualClock>();
  // Ownership moves on in the next lines, so references are kept to drive both clocks.
  ManualClock& wall = *source;
  auto holdable = std::make_unique<HoldableClock>(std::move(source));
  HoldableClock& clock = *holdable;
  Engine engine(std::move(holdable));
  Waiter& w = GameObject::Create("waiter").AddComponent<Waiter>();
  w.StartCoroutine(w.Real());
  w.StartCoroutine(w.Scaled());
  wall.Advance(0.5);
  engine.Frame();
  const float realBefore = Time::realtimeSinceStartup();
  const double gameBefore = Time::timeAsDouble();

  clock.SetHeld(true);
  wall.Advance(600);  // ten minutes away
  EXPECT_DOUBLE_EQ(clock.Now(), 0.5);
  clock.SetHeld(false);
  engine.Frame();
  EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), realBefore);
  EXPECT_DOUBLE_EQ(Time::timeAsDouble(), gameBefore);
  EXPECT_FALSE(w.realDone);
  EXPECT_FALSE(w.scaledDone);

  for (int i = 0; i < 8; ++i) {
    wall.Advance(0.1);
    engine.Frame();
  }
  // 0.5 s before the hold plus 8 * 0.1 s after it makes 1.3 s; the 600 s are missing.
  EXPECT_NEAR(Time::realtimeSinceStartup(), 1.3f, 1e-5f);
  EXPECT_TRUE(w.realDone);
  EXPECT_TRUE(w.scaledDone);
}
