#pragma once
// A handle to a running tween. Tweens are owned by the engine's tween runner (TweenSystem); the
// handle is weak, so it knows when its tween is gone: once the tween has completed or been killed,
// or its linked object destroyed, IsActive() is false and every other call does nothing.
//
// Timing: a tween waits `delay` seconds, then runs `duration` seconds per loop, on game time
// (holds at time scale 0) or, after SetUpdate(true), on real time. It advances once per frame
// in the tween phase (after LateUpdate). Its start values are read when the delay is over.
// Settings are chained on the value the tween function returned:
//   DOFade(image, 0, 0.75f).SetUpdate(true).OnComplete([this] { DisableFade(); });
#include <functional>
#include <memory>

#include "platform/tween/Ease.h"

class Object;
struct TweenState;

// How a tween with several loops replays: from the start each time, or back and forth.
enum class LoopType { Restart, Yoyo };

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

  // Not yet completed or killed.
  bool IsActive() const;
  // Active and not paused (a tween in its delay counts as playing).
  bool IsPlaying() const;
  // Stops the tween where it is; with `complete`, jumps to its end and calls OnComplete first.
  void Kill(bool complete = false);
  void Pause();
  void Play();

  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  // true: real time, so the tween runs while the time scale is 0.
  Tween& SetUpdate(bool ignoreTimeScale);
  // Number of runs; -1 repeats forever. A finite Yoyo with an even count ends where it began.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // Called once, after the last value has been applied; not called on Kill().
  Tween& OnComplete(std::function<void()> callback);
  // The tween dies quietly (no OnComplete) once `target` is destroyed.
  Tween& SetLink(Object& target);

 private:
  std::shared_ptr<TweenState> Live() const;
  std::weak_ptr<TweenState> state_;
};
