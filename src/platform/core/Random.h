#pragma once
// Seeded random numbers with these range rules: an integer range excludes its maximum
// (Range(0, 3) gives 0, 1 or 2; a max <= min gives min), a float range includes both ends.
// The generator is a fixed algorithm (xoshiro128**) with our own mapping to ranges, so a seed
// gives the same sequence on every machine and standard library.
#include <cstdint>

#include "platform/core/Math.h"

class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint32_t seed = 1) { Seed(seed); }
  void Seed(std::uint32_t seed);
  std::uint32_t NextU32();
  int Range(int minInclusive, int maxExclusive);
  float Range(float minInclusive, float maxInclusive);
  float value();  // [0, 1]
  Vector3 insideUnitSphere();

 private:
  std::uint32_t s_[4];
};

// The engine's generator (one per engine; seeded by --seed in headless runs).
class Random {
 public:
  static void InitState(std::uint32_t seed);
  static int Range(int minInclusive, int maxExclusive);
  static float Range(float minInclusive, float maxInclusive);
  static float value();
  static Vector3 insideUnitSphere();
};
