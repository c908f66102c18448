/*
 * Checks the bounds and repeatability of random numbers, once on a local generator and once
 * through the static Random calls.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Random.h"

TEST(Random, RangesFollowTheEngineRules) {
  RandomGenerator g(42);
  bool sawMin = false, sawMaxMinus1 = false;
  for (int i = 0; i < 2000; ++i) {
    int v = g.Range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
    // Bounds alone would pass if an end never came up, so 0 and 2 must each be seen.
    sawMin |= v == 0;
    sawMaxMinus1 |= v == 2;
    float f = g.Range(-1.f, 1.f);
    ASSERT_GE(f, -1.f);
    ASSERT_LE(f, 1.f);
    ASSERT_LE(glm::length(g.insideUnitSphere()), 1.f + 1e-6f);
  }
  EXPECT_TRUE(sawMin && sawMaxMinus1);
  EXPECT_EQ(g.Range(5, 5), 5);
  // A reversed integer range gives its first argument.
  EXPECT_EQ(g.Range(5, 2), 5);
}

TEST(Random, SameSeedSameSequence) {
  Engine engine;
  Random::InitState(7);
  std::vector<int> a;
  for (int i = 0; i < 10; ++i) a.push_back(Random::Range(0, 1000));
  Random::InitState(7);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Random::Range(0, 1000), a[static_cast<size_t>(i)]);
}
