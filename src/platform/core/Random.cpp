/*
 * Produces seeded random numbers and maps them to ranges. Seed spreads one 32-bit seed over the
 * four state words and NextU32 advances them. The static Random functions share the current
 * engine's generator, so an extra draw through one shifts the results of the others.
 */
#include "platform/core/Random.h"

#include "platform/core/Engine.h"

namespace {
std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

std::uint32_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 16);
}
}  // namespace

void RandomGenerator::Seed(std::uint32_t seed) {
  std::uint64_t x = seed;
  for (auto& s : s_) s = SplitMix(x);
  // An all-zero state would stay zero forever, since the update steps just xor, shift and rotate.
  if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

std::uint32_t RandomGenerator::NextU32() {
  std::uint32_t result = Rotl(s_[1] * 5, 7) * 9;
  std::uint32_t t = s_[1] << 9;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 11);
  return result;
}

int RandomGenerator::Range(int minInclusive, int maxExclusive) {
  // Returns without drawing, so an empty range leaves the sequence where it was.
  if (maxExclusive <= minInclusive) return minInclusive;
  // Taken in 64 bits because the difference of two ints can overflow int. For a span of 3, a draw
  // of 0x80000000 gives (0x80000000 * 3) >> 32 = 1.
  std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Multiply-shift keeps the result unbiased enough for spans far below 2^32.
  std::uint64_t r = (static_cast<std::uint64_t>(NextU32()) * span) >> 32;
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(r));
}

float RandomGenerator::value() {
  // 24 random bits over 2^24 - 1 so that both 0 and 1 can come out.
  return static_cast<float>(NextU32() >> 8) / 16777215.f;
}

float RandomGenerator::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}

// Draws points in the cube around the sphere until one falls inside; about 52% do, so the number
// of draws per call varies.
Vector3 RandomGenerator::insideUnitSphere() {
  for (;;) {
    Vector3 p(Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f));
    if (glm::dot(p, p) <= 1.f) return p;
  }
}

void Random::InitState(std::uint32_t seed) { Engine::Current().random().Seed(seed); }
int Random::Range(int a, int b) { return Engine::Current().random().Range(a, b); }
float Random::Range(float a, float b) { return Engine::Current().random().Range(a, b); }
float Random::value() { return Engine::Current().random().value(); }
Vector3 Random::insideUnitSphere() { return Engine::Current().random().insideUnitSphere(); }
