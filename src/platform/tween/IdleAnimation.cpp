/*
 * Drives height and yaw from one endlessly looping tween. wanted_ keeps the caller's last request,
 * so Play() on a disabled component takes effect once it is enabled.
 */
#include "platform/tween/IdleAnimation.h"

#include "platform/core/GameObject.h"
#include "platform/tween/TweenSystem.h"

void IdleAnimation::Run() {
  if (begun_ && tween_.IsActive()) {
    tween_.Play();
    return;
  }
  begun_ = true;
  // Read only when a new tween is made. Reading it again on resume would turn a half-raised pose
  // into the rest pose, and the object would climb with every pause.
  restPosition_ = transform().localPosition();
  restRotation_ = transform().localRotation();
  tween_ = TweenSystem::Current().Start(halfPeriod, nullptr, [this](float e) { Pose(e); });
  tween_.SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo).SetLink(*this);
}

void IdleAnimation::Pose(float fraction) {
  transform().SetLocalPosition(restPosition_ + Vec3::up * (bobHeight * fraction));
  transform().SetLocalRotation(restRotation_ * Quat::AngleAxis(swayDegrees * fraction, Vec3::up));
}

void IdleAnimation::Play() {
  wanted_ = true;
  if (isActiveAndEnabled()) Run();
}

void IdleAnimation::Pause() {
  wanted_ = false;
  tween_.Pause();
}

void IdleAnimation::OnEnable() {
  if (autoPlay && !begun_) wanted_ = true;
  if (wanted_) Run();
}

void IdleAnimation::OnDisable() { tween_.Pause(); }

void IdleAnimation::OnDestroy() { tween_.Kill(); }
