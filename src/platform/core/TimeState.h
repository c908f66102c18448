#pragma once
// The engine's clock readings for the current frame; read through the Time facade.
#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"

struct TimeState {
  double time = 0;                  // game time: sum of scaled frame deltas
  double fixedTime = 0;             // game time of the last fixed step
  double unscaledTime = 0;          // sum of unscaled frame deltas
  double realtimeSinceStartup = 0;  // the clock's reading
  float deltaTime = 0;              // this frame's scaled delta (capped)
  float unscaledDeltaTime = 0;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.f / 3.f;
  float timeScale = 1;
  std::uint64_t frameCount = 0;
  bool inFixedStep = false;
  double fixedAccumulator = 0;
  std::vector<Ref<Object>> freezeHolders;  // see TimeFreeze
};
