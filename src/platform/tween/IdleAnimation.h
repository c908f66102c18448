#pragma once
// A gentle idle motion of an object lying in the scene: from the local pose it had when the
// animation began, its transform rises by bobHeight while turning by swayDegrees about its
// vertical axis, and back, forever, on game time. Pause() holds it where it is (a picked-up item
// stops moving) until Play(); disabling the component holds it until it is enabled again.
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/tween/Tween.h"

class IdleAnimation : public Behaviour {
 public:
  float bobHeight = 0.15f;   // units above the rest position at the top of the bob
  float swayDegrees = 15.f;  // yaw at the top of the bob
  float halfPeriod = 1.2f;   // seconds from one end of the motion to the other
  bool autoPlay = true;      // starts on its own when first enabled

  void Play();
  void Pause();
  bool isPlaying() const { return tween_.IsPlaying(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Run();
  void Pose(float fraction);

  Tween tween_;
  Vector3 restPosition_{0};
  Quaternion restRotation_{1, 0, 0, 0};
  bool begun_ = false;
  bool wanted_ = false;  // Play() called more recently than Pause()
};
