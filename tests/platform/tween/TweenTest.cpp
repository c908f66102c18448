// Tween timing on the manual clock: real and game time, delay, ease, completion, kill and link.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/tween/DOVirtual.h"
#include "platform/tween/GraphicTweens.h"
#include "platform/tween/IdleAnimation.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Image.h"

namespace {
class TweenTest : public ::testing::Test {
 protected:
  Engine engine;
  Image& NewImage(const char* name) {
    Image& img = GameObject::Create(name).AddComponent<Image>();
    // Fades start from the current alpha, so each image begins fully opaque.
    img.color.a = 1;
    return img;
  }
};
}  // namespace

TEST_F(TweenTest, RealTimeFadeRunsAtTimeScaleZeroWhileScaledFadeHolds) {
  Image& real = NewImage("real");
  Image& scaled = NewImage("scaled");
  int realDone = 0, scaledDone = 0;
  // SetUpdate(true) puts this tween on real time; the other follows game time, which stands still
  // at scale 0.
  DOFade(real, 0, 0.75f).SetUpdate(true).OnComplete([&] { ++realDone; });
  Tween held = DOFade(scaled, 0, 0.75f).OnComplete([&] { ++scaledDone; });
  Time::SetTimeScale(0);
  engine.RunFor(1.0, 0.05);
  EXPECT_EQ(real.color.a, 0.f);
  EXPECT_EQ(realDone, 1);
  EXPECT_EQ(scaled.color.a, 1.f);
  EXPECT_EQ(scaledDone, 0);
  EXPECT_TRUE(held.IsPlaying());

  Time::SetTimeScale(1);
  // Only now does the held fade advance: 0.5 of its 0.75 seconds here, the rest in the next run.
  engine.RunFor(0.5, 0.05);
  EXPECT_GT(scaled.color.a, 0.f);
  EXPECT_LT(scaled.color.a, 1.f);
  engine.RunFor(0.5, 0.05);
  EXPECT_EQ(scaled.color.a, 0.f);
  EXPECT_EQ(scaledDone, 1);
  EXPECT_EQ(realDone, 1);
  // Completion releases the tween, and the handle reports that it is no longer active.
  EXPECT_FALSE(held.IsActive());
}

TEST_F(TweenTest, CountUpWaitsForItsDelayThenRisesMonotonicallyToTheExactEnd) {
  struct Sample {
    double at;
    int value;
  };
  std::vector<Sample> samples;
  int done = 0;
  DOVirtual::Int(0, 100, 2,
                 [&](int v) {
                   samples.push_back({Time::realtimeSinceStartup(), v});
                 })
      .SetDelay(2)
      .SetEase(Ease::OutSine)
      .SetUpdate(true)
      .OnComplete([&] { ++done; });
  Time::SetTimeScale(0);  // a result screen holds the game
  engine.RunFor(5, 0.1);

  ASSERT_FALSE(samples.empty());
  // The callback must stay silent during the delay, so the first sample cannot come before 2
  // seconds.
  EXPECT_GE(samples.front().at, 2.0 - 1e-6);
  EXPECT_LT(samples.front().at, 2.2);
  // At 2.1 seconds a twentieth of the count's time has passed, and sin(4.5°) gives about 8 of 100.
  EXPECT_LT(samples.front().value, 15);
  for (size_t i = 1; i < samples.size(); ++i) EXPECT_GE(samples[i].value, samples[i - 1].value);
  EXPECT_EQ(samples.back().value, 100);
  // Two seconds of delay and two of counting end at 4; the tolerance is just over one 0.1 step.
  EXPECT_NEAR(samples.back().at, 4.0, 0.11);
  // Sine-out is fast early: half way through the time, well past half the count.
  for (const Sample& s : samples) {
    if (s.at > 2.95 && s.at < 3.05) {
      // Half way, at 3 seconds, sin(45°) gives about 71, where a linear ease would give 50.
      EXPECT_GT(s.value, 65);
    }
  }
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, KilledOrUnlinkedTweenIsGoneWithoutCompleting) {
  int completions = 0;
  Tween killed = DOVirtual::Float(0, 1, 1, [](float) {}).OnComplete([&] { ++completions; });
  Image& img = NewImage("fading");
  Tween linked = DOFade(img, 0, 1).OnComplete([&] { ++completions; });
  engine.RunFor(0.2);
  killed.Kill();
  // The fade is tied to the image's object, so destroying the object ends the tween without
  // calling OnComplete.
  Object::Destroy(img.gameObject());
  engine.RunFor(1.5);
  EXPECT_FALSE(killed.IsActive());
  EXPECT_FALSE(linked.IsActive());
  EXPECT_FALSE(linked.IsPlaying());
  EXPECT_EQ(completions, 0);
  // Neither ended tween may stay behind in the system.
  EXPECT_EQ(TweenSystem::Current().activeCount(), 0);

  int finished = 0;
  float last = -1;
  Tween rushed = DOVirtual::Float(0, 5, 10, [&](float v) { last = v; }).OnComplete([&] { ++finished; });
  // With true, Kill first jumps to the end value and completes, though no time has passed of the
  // 10 seconds.
  rushed.Kill(true);
  EXPECT_EQ(last, 5.f);
  EXPECT_EQ(finished, 1);
}

TEST_F(TweenTest, FiniteYoyoEndsWhereItBegan) {
  float value = -1;
  // Two loops of 0.5 seconds: up to 4, then back to 2. The runs add up to 1.1 seconds, just past
  // the end.
  DOVirtual::Float(2, 4, 0.5f, [&](float v) { value = v; }).SetLoops(2, LoopType::Yoyo);
  engine.RunFor(0.5, 0.05);
  EXPECT_NEAR(value, 4, 0.05);
  engine.RunFor(0.6, 0.05);
  EXPECT_EQ(value, 2.f);
}

TEST_F(TweenTest, IdleAnimationHoldsWhilePausedAndMovesAgainOnPlay) {
  GameObject& banana = GameObject::Create("banana");
  banana.transform().SetPosition({1, 0, 2});
  auto& anim = banana.AddComponent<IdleAnimation>();
  engine.RunFor(0.6);
  Vector3 moving = banana.transform().position();
  EXPECT_GT(moving.y, 0.f);
  // The bob stays between the starting height, 0 here, and bobHeight.
  EXPECT_LE(moving.y, anim.bobHeight + 1e-5f);
  EXPECT_FLOAT_EQ(moving.x, 1);

  anim.Pause();
  engine.RunFor(0.5);
  // Compared exactly: a pause must freeze the pose, not merely slow it.
  EXPECT_EQ(banana.transform().position(), moving);
  EXPECT_FALSE(anim.isPlaying());

  anim.Play();
  engine.RunFor(0.3);
  EXPECT_NE(banana.transform().position(), moving);
  EXPECT_TRUE(anim.isPlaying());
}
