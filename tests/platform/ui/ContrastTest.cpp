// The contrast ratio of two colours, against known pairs.
#include <gtest/gtest.h>

#include "platform/ui/Contrast.h"

TEST(ContrastTest, KnownPairs) {
  const struct {
    Color a, b;
    float ratio;
  } cases[] = {
      {{1, 1, 1}, {0, 0, 0}, 21.f},
      {{1, 1, 1}, {1, 1, 1}, 1.f},
      {{1, 1, 1}, {0.35f, 0.62f, 0.9f}, 2.81f},  // white on a light blue: too faint
      {{0, 0, 0}, {1, 1, 1}, 21.f},              // the order does not matter
      {{0.5f, 0.5f, 0.5f}, {1, 1, 1}, 3.98f},
  };
  for (const auto& c : cases) EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01f);
}

TEST(ContrastTest, ReadableOnPicksTheBetterOfTwo) {
  const Color white{1, 1, 1}, ink{0.15f, 0.1f, 0.02f};
  EXPECT_EQ(ReadableOn({0.98f, 0.76f, 0.16f}, white, ink).r, ink.r);  // a yellow button: dark text
  EXPECT_EQ(ReadableOn({0.12f, 0.36f, 0.66f}, white, ink).r, white.r);
}
