#pragma once
// A small hash-based random stream for what the window draws: the same seed gives the same
// numbers on every run and machine, and it never touches the match's own random stream.
#include <cstdint>

inline std::uint32_t Mix32(std::uint32_t h) {
  h ^= h >> 16;
  h *= 0x7feb352du;
  h ^= h >> 15;
  h *= 0x846ca68bu;
  return h ^ (h >> 16);
}

// 0..1 from the low 24 bits of a hash.
inline float UnitOf(std::uint32_t h) { return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0xFFFFFF); }

class SeededRandom {
 public:
  explicit SeededRandom(std::uint32_t seed) : state_(Mix32(seed ^ 0x9e3779b9u)) {}
  float Unit() { return UnitOf(state_ = Mix32(state_ + 0x6d2b79f5u)); }
  float Range(float low, float high) { return low + (high - low) * Unit(); }

 private:
  std::uint32_t state_;
};
