#pragma once
// Frame and physics-step durations, the time scale and clock readings of the current engine.
// Inside a fixed step, deltaTime is the fixed step and time is the fixed-step time.
// A frame's delta is capped at maximumDeltaTime (1/3 s) before scaling, so a stall never turns
// into a burst of fixed steps. timeScale 0 freezes game time: no fixed steps, scaled waits hold.
#include <cstdint>

class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static float maximumDeltaTime();
  static float timeScale();
  static void SetTimeScale(float scale);  // negative values are treated as 0
  static float time();
  static double timeAsDouble();
  static float fixedTime();
  static float unscaledTime();
  static float realtimeSinceStartup();
  static std::uint64_t frameCount();
};
