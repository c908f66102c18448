#pragma once
// The runner's record of one tween; shared by the handle (Tween) and the runner (TweenSystem).
#include <functional>
#include <memory>

#include "platform/tween/Tween.h"

class Object;

struct TweenState {
  float duration = 0;  // seconds per loop
  float delay = 0;
  Ease ease = Ease::OutQuad;
  bool realTime = false;
  int loops = 1;  // -1 = forever
  LoopType loopType = LoopType::Restart;

  std::function<void()> onStart;     // reads the start values, once the delay is over
  std::function<void(float)> apply;  // gets the eased fraction
  std::function<void()> onComplete;
  std::weak_ptr<Object> link;
  bool linked = false;

  double delayElapsed = 0;
  double elapsed = 0;  // since the delay ended, across loops
  bool started = false;
  bool paused = false;
  bool alive = true;

  // Advances by `dt` seconds of this tween's clock; false once it has ended.
  bool Advance(double dt);
  // Applies the end values and calls OnComplete (once).
  void Complete();

 private:
  bool LinkLost() const;
  float FinalFraction() const;
};
