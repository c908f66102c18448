// Routines, calls by name and the time scale, on the manual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace {
// Each routine adds to events as it goes, so the order of the strings shows the order in which the
// engine resumed them. The constructor registers the names that Invoke and InvokeRepeating look up
// later.
class Runner : public Behaviour {
 public:
  std::vector<std::string> events;
  int ticks = 0;
  Runner() {
    RegisterInvokable("Tick", [this] { ++ticks; });
    RegisterInvokable("Once", [this] { events.push_back("once@" + std::to_string(Time::time())); });
    RegisterInvokable("StopTicking", [this] { CancelInvoke("Tick"); });
  }
  Routine Scaled(float s) {
    co_await WaitForSeconds(s);
    events.push_back("scaled");
  }
  Routine Real(float s) {
    co_await WaitForSecondsRealtime(s);
    events.push_back("real");
  }
  Routine Inner() {
    events.push_back("inner-begin");
    co_await NextFrame{};
    events.push_back("inner-end");
  }
  Routine Outer() {
    events.push_back("outer-begin");
    co_await Inner();
    events.push_back("outer-end");
  }
  // The flag is held by reference while the routine is suspended, so the caller's variable must
  // outlive the wait.
  Routine Until(bool& flag) {
    co_await WaitUntil([&flag] { return flag; });
    events.push_back("until");
  }
};

// The engine must stay the first member. Members are initialised in the order of declaration, and
// the object and its behaviour are created while the engine is live.
class SchedulingTest : public ::testing::Test {
 protected:
  Engine engine;
  GameObject& go = GameObject::Create("runner");
  Runner& r = go.AddComponent<Runner>();
};
}  // namespace

TEST_F(SchedulingTest, ScaledWaitHoldsAtTimeScaleZeroWhileRealWaitRuns) {
  r.StartCoroutine(r.Scaled(1.f));
  r.StartCoroutine(r.Real(1.f));
  Time::SetTimeScale(0);
  // A second and a half of real time passes but no game time, so only the realtime wait of 1 s
  // ends.
  engine.RunFor(1.5, 0.1);
  EXPECT_EQ(r.events, (std::vector<std::string>{"real"}));
  Time::SetTimeScale(1);
  // The scaled wait now has 0.9 s of its 1 s. The next 0.2 s takes it to 1.1 s, which stays clear
  // of rounding at the boundary.
  engine.RunFor(0.9, 0.1);
  EXPECT_EQ(r.events.size(), 1u);
  engine.RunFor(0.2, 0.1);
  EXPECT_EQ(r.events, (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(SchedulingTest, NestedRoutineRunsToItsEndBeforeTheCallerGoesOn) {
  r.StartCoroutine(r.Outer());
  // StartCoroutine runs the routine at once up to its first wait, through the nested call, before
  // the engine has stepped.
  EXPECT_EQ(r.events, (std::vector<std::string>{"outer-begin", "inner-begin"}));
  engine.Step(0.02);
  // The caller goes on in the same frame in which the inner routine ends, not one frame later.
  EXPECT_EQ(r.events, (std::vector<std::string>{"outer-begin", "inner-begin", "inner-end", "outer-end"}));
}

TEST_F(SchedulingTest, WaitUntilIsCheckedEachFrame) {
  bool flag = false;
  r.StartCoroutine(r.Until(flag));
  engine.RunFor(1, 0.1);
  EXPECT_TRUE(r.events.empty());
  flag = true;
  engine.Step(0.1);
  EXPECT_EQ(r.events, (std::vector<std::string>{"until"}));
}

TEST_F(SchedulingTest, StoppingAndDeactivatingEndRoutinesButDisablingDoesNot) {
  Coroutine c = r.StartCoroutine(r.Scaled(0.5f));
  r.StopCoroutine(c);
  // If the stopped routine had lived on, events would hold two entries. The single one comes from
  // this second routine, which runs on though its behaviour is disabled.
  r.StartCoroutine(r.Scaled(0.5f));
  r.SetEnabled(false);
  engine.RunFor(0.6, 0.1);
  EXPECT_EQ(r.events, (std::vector<std::string>{"scaled"}));

  r.StartCoroutine(r.Scaled(0.5f));
  go.SetActive(false);
  // Activating the object again doesn't revive the routine, so a full second later the count is
  // still 1.
  go.SetActive(true);
  engine.RunFor(1, 0.1);
  EXPECT_EQ(r.events.size(), 1u);
}

TEST_F(SchedulingTest, StartingOnAnInactiveObjectLogsAndDoesNothing) {
  LogCapture log;
  go.SetActive(false);
  EXPECT_FALSE(r.StartCoroutine(r.Scaled(0.1f)));
  EXPECT_TRUE(log.Contains("inactive"));
}

TEST_F(SchedulingTest, InvokeRepeatingTicksOnGameTimeAndHoldsAtTimeScaleZero) {
  r.InvokeRepeating("Tick", 1, 1);
  EXPECT_TRUE(r.IsInvoking("Tick"));
  // Calls fall due at 1, 2 and 3 s of game time. The clock reads 0.9, then 1.1, then 3.1 s, which
  // gives 0, 1 and 3 ticks.
  engine.RunFor(0.9, 0.1);
  EXPECT_EQ(r.ticks, 0);
  engine.RunFor(0.2, 0.1);
  EXPECT_EQ(r.ticks, 1);
  engine.RunFor(2.0, 0.1);
  EXPECT_EQ(r.ticks, 3);
  Time::SetTimeScale(0);
  engine.RunFor(10, 0.1);
  EXPECT_EQ(r.ticks, 3);
  Time::SetTimeScale(1);
  // Calls go on while the behaviour is disabled, and stop when cancelled from within a call.
  r.SetEnabled(false);
  // Game time stands at 3.1 s, so the cancelling call falls due at 4.15 s. That is after the tick
  // at 4 s and before the one at 5 s, so exactly one more tick is counted.
  r.Invoke("StopTicking", 1.05f);
  engine.RunFor(3, 0.1);
  EXPECT_EQ(r.ticks, 4);
  EXPECT_FALSE(r.IsInvoking("Tick"));
}

TEST_F(SchedulingTest, EveryDueCallIsMadeWithinOneLongFrame) {
  Time::SetFixedDeltaTime(0.02f);
  // Calls fall due at 0.1, 0.2 and 0.3 s, and the single frame has to make all three instead of
  // one per frame.
  r.InvokeRepeating("Tick", 0.1f, 0.1f);
  engine.Step(0.3);  // a third of a second: the frame cap
  EXPECT_EQ(r.ticks, 3);
}

TEST_F(SchedulingTest, InvokeOnceAndUnknownNames) {
  LogCapture log;
  r.Invoke("Once", 3);
  r.Invoke("Missing", 1);
  // The unknown name is reported by Invoke itself, before any frame has run.
  EXPECT_TRUE(log.Contains("Missing"));
  engine.RunFor(2.9, 0.1);
  EXPECT_TRUE(r.events.empty());
  engine.RunFor(0.2, 0.1);
  ASSERT_EQ(r.events.size(), 1u);
  // A call made once leaves nothing pending. Without a name, IsInvoking asks about all calls of
  // the behaviour.
  EXPECT_FALSE(r.IsInvoking());
}

TEST(Time, FixedStepsFollowScaledTimeAndTheFrameCap) {
  Engine engine;
  struct Counter : Behaviour {
    int steps = 0;
    void FixedUpdate() override {
      ++steps;
      // Inside FixedUpdate the frame delta reads as the fixed step, whatever the length of the
      // frame around it.
      EXPECT_FLOAT_EQ(Time::deltaTime(), Time::fixedDeltaTime());
    }
  };
  auto& c = GameObject::Create("c").AddComponent<Counter>();
  engine.RunFor(1, 0.1);
  // One second in steps of 0.02 s makes 50. At half speed the next second adds 25, for 75 in all.
  EXPECT_EQ(c.steps, 50);
  Time::SetTimeScale(0.5f);
  engine.RunFor(1, 0.1);
  EXPECT_EQ(c.steps, 75);
  Time::SetTimeScale(0);
  engine.RunFor(1, 0.1);
  EXPECT_EQ(c.steps, 75);
  Time::SetTimeScale(1);
  engine.Step(5.0);  // a stall: capped at 1/3 s of game time
  // A third of a second holds 16 whole steps of 0.02 s, and 75 + 16 = 91.
  EXPECT_EQ(c.steps, 91);
  EXPECT_NEAR(Time::deltaTime(), 1.f / 3.f, 1e-6);
  EXPECT_NEAR(Time::unscaledDeltaTime(), 5.f, 1e-6);
  // Real time counts the frozen second and the whole stall: 1 + 1 + 1 + 5 = 8 s.
  EXPECT_NEAR(Time::realtimeSinceStartup(), 8.f, 1e-4);
}

namespace {
// Records its per-frame calls next to the services' phases.
class FrameRecorder : public Behaviour {
 public:
  // This must be set before the first Step, as the calls below use it without a null check.
  std::vector<std::string>* log = nullptr;

 protected:
  void FixedUpdate() override { log->push_back("FixedUpdate"); }
  void Update() override { log->push_back("Update"); }
  void LateUpdate() override { log->push_back("LateUpdate"); }
};

// Services hook in whatever order the game first uses them; the frame's table alone decides when
// each phase runs.
TEST(Frame, RunsEveryPhaseInTheTablesOrderWhateverOrderTheHooksWereAdded) {
  Engine engine;
  std::vector<std::string> log;
  const std::pair<FramePhase, const char*> phases[] = {
      {FramePhase::EndOfFrame, "EndOfFrame"},   {FramePhase::Camera, "Camera"},
      {FramePhase::Navigation, "Navigation"},   {FramePhase::Tweens, "Tweens"},
      {FramePhase::PhysicsStep, "PhysicsStep"}, {FramePhase::Input, "Input"}};
  for (const auto& [phase, name] : phases) engine.AddHook(phase, [&log, n = name] { log.push_back(n); });
  GameObject::Create().AddComponent<FrameRecorder>().log = &log;
  engine.Step(0.02);  // starts the recorder
  log.clear();
  engine.Step(0.02);  // exactly one fixed step
  EXPECT_EQ(log, (std::vector<std::string>{"Input", "FixedUpdate", "PhysicsStep", "Update", "LateUpdate", "Tweens",
                                           "Navigation", "Camera", "EndOfFrame"}));
}
}  // namespace
