#pragma once
// Sits on the main camera's object and places it, every frame after LateUpdate and the tweens
// and navigation (FramePhase::EndOfFrame), from the live rig camera: the active, enabled one of
// highest priority, ties going to the most recently enabled. When the live camera changes, the
// brain eases from where the camera was to the new camera over defaultBlend seconds, or the new
// camera's own blendIn (0 cuts); the very first live camera is cut to.
// The lens goes to the Camera component on the same object, if there is one.
#include "platform/camera/RigCamera.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class CameraBrain : public Behaviour {
 public:
  float defaultBlend = 1.f;      // seconds
  bool ignoreTimeScale = false;  // true: blends run on real time

  // The camera the brain follows now; empty when no rig camera is live.
  RigCamera* activeCamera() const { return active_.get(); }
  bool isBlending() const { return blendLeft_ > 0; }

  // Called by the rig each frame; public for the rig service only.
  void PlaceCamera(RigCamera* live);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Apply(const CameraPose& pose);

  Ref<RigCamera> active_;
  CameraPose from_;
  CameraPose current_;
  float blendLeft_ = 0;
  float blendTotal_ = 0;
  bool everPlaced_ = false;  // the first camera is cut to, not blended from wherever the brain was
};
