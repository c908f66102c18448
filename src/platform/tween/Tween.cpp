/*
 * Runs the clock of a single tween and gives handles access to it. Advance() passes frame time
 * through the link check, pause, delay, start step and loop count, in that order, then hands an
 * eased fraction to apply. Complete() is the common ending for a tween that runs out of time and
 * for Kill(true). Ending a tween only clears alive; the handle's calls go through Live() and then
 * do nothing.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/tween/TweenState.h"

// ---------------------------------------------------------------- TweenState

bool TweenState::LinkLost() const {
  // A link never set and one whose target is gone both lock to null; the flag tells them apart.
  if (!linked) return false;
  auto target = link.lock();
  return !target || target->IsDestroyed();
}

float TweenState::FinalFraction() const {
  // Two Yoyo loops go 0 to 1 to 0 and end at 0; three end at 1.
  bool endsReversed = loopType == LoopType::Yoyo && loops > 0 && loops % 2 == 0;
  return endsReversed ? 0.f : 1.f;
}

bool TweenState::Advance(double dt) {
  if (!alive) return false;
  if (LinkLost()) {
    alive = false;
    return false;
  }
  if (paused) return true;
  if (delayElapsed < delay) {
    delayElapsed += dt;
    if (delayElapsed < delay) return true;
    dt = delayElapsed - delay;  // the part of this frame past the delay counts for the tween
  }
  if (!started) {
    started = true;
    if (onStart) onStart();
  }
  elapsed += dt;
  if (duration <= 0) {
    Complete();
    return false;
  }
  // With a duration of 2 and 2.5 elapsed, loop is 1 and p is 0.25; Yoyo mirrors this odd loop to
  // 0.75.
  double loop = std::floor(elapsed / duration);
  if (loops >= 0 && loop >= loops) {
    Complete();
    return false;
  }
  float p = static_cast<float>(elapsed / duration - loop);
  if (loopType == LoopType::Yoyo && static_cast<long long>(loop) % 2 == 1) p = 1 - p;
  apply(EaseValue(ease, p));
  // Read again because apply may have killed the tween through its handle.
  return alive;
}

void TweenState::Complete() {
  if (!alive) return;
  if (LinkLost()) {
    alive = false;
    return;
  }
  if (!started) {
    started = true;
    if (onStart) onStart();
  }
  // Cleared before the callbacks, so a Kill(true) made inside them finds no live tween and can't
  // complete it twice.
  alive = false;
  apply(FinalFraction());
  if (onComplete) onComplete();
}

// ---------------------------------------------------------------- Tween

std::shared_ptr<TweenState> Tween::Live() const {
  auto s = state_.lock();
  return s && s->alive ? s : nullptr;
}

bool Tween::IsActive() const { return Live() != nullptr; }

bool Tween::IsPlaying() const {
  auto s = Live();
  return s && !s->paused;
}

void Tween::Kill(bool complete) {
  auto s = Live();
  if (!s) return;
  if (complete)
    s->Complete();
  else
    s->alive = false;
}

void Tween::Pause() {
  if (auto s = Live()) s->paused = true;
}

void Tween::Play() {
  if (auto s = Live()) s->paused = false;
}

Tween& Tween::SetEase(Ease ease) {
  if (auto s = Live()) s->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (auto s = Live()) s->delay = seconds > 0 ? seconds : 0;
  return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
  if (auto s = Live()) s->realTime = ignoreTimeScale;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (auto s = Live()) {
    s->loops = loops < 0 ? -1 : std::max(loops, 1);
    s->loopType = type;
  }
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (auto s = Live()) s->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::SetLink(Object& target) {
  if (auto s = Live()) {
    s->link = target.weak_from_this();
    s->linked = true;
  }
  return *this;
}
