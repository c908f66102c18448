#pragma once
// The engine's tween runner: one per engine (a Service), advancing every live tween once per
// frame in FramePhase::Tweens. Tweens started during that phase (from a completion call, say)
// first advance on the next frame.
//
// Adapters (DOFade, DOVirtual, DOPath, IdleAnimation) build their tweens with Start(); game code
// only holds the returned Tween handles.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

class TweenSystem {
 public:
  TweenSystem();
  ~TweenSystem();
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  static TweenSystem& Current();

  // A tween of `duration` seconds per loop. `onStart` (may be empty) runs once when the delay is
  // over; `apply` then gets the eased fraction (0 at the start, 1 at the end) at every update.
  Tween Start(float duration, std::function<void()> onStart, std::function<void(float)> apply);

  void Update();
  // Kills every tween; with `complete`, each jumps to its end and completes first.
  void KillAll(bool complete = false);
  int activeCount() const;

 private:
  std::vector<std::shared_ptr<TweenState>> tweens_;
  std::uint64_t hook_ = 0;
};
