/*
 * Moves the camera from the last pose it applied to the live rig camera's pose. PlaceCamera
 * notices a change of live camera, starts a blend and sends the pose through Apply, which also
 * stores it as the start of the next blend.
 */
#include "platform/camera/CameraBrain.h"

#include "platform/camera/Camera.h"
#include "platform/camera/CameraRig.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace {
CameraPose Blend(const CameraPose& a, const CameraPose& b, float t) {
  // A quarter of the way in, t becomes 0.0625 * 2.5, about 0.156.
  t = t * t * (3 - 2 * t);  // ease in and out
  CameraPose p;
  p.position = a.position + (b.position - a.position) * t;
  p.rotation = Quat::Slerp(a.rotation, b.rotation, t);
  p.lens.fieldOfView = Mathf::Lerp(a.lens.fieldOfView, b.lens.fieldOfView, t);
  p.lens.nearClipPlane = Mathf::Lerp(a.lens.nearClipPlane, b.lens.nearClipPlane, t);
  p.lens.farClipPlane = Mathf::Lerp(a.lens.farClipPlane, b.lens.farClipPlane, t);
  return p;
}
}  // namespace

void CameraBrain::OnEnable() {
  current_.position = transform().position();
  current_.rotation = transform().rotation();
  if (Camera* cam = GetComponent<Camera>()) current_.lens = {cam->fieldOfView, cam->nearClipPlane, cam->farClipPlane};
  CameraRig::Current().Add(*this);
}

void CameraBrain::OnDisable() { CameraRig::Current().Remove(*this); }

void CameraBrain::PlaceCamera(RigCamera* live) {
  if (!live) {
    // The camera stays where it is, and the next live camera counts as a change even if it is the
    // same one.
    active_ = nullptr;
    return;
  }
  if (live != active_.get()) {
    bool first = !everPlaced_;
    active_ = live;
    // Starting from the pose on view, not the old camera's, avoids a jump when a switch comes in
    // mid-blend.
    from_ = current_;
    // A negative blendIn means defaultBlend; 0 skips the blend branch below and cuts in this
    // frame.
    blendTotal_ = first ? 0 : live->blendIn >= 0 ? live->blendIn : defaultBlend;
    blendLeft_ = blendTotal_;
  }
  CameraPose target = live->UpdatePose();
  if (blendLeft_ > 0) {
    blendLeft_ -= ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    // The frame of the switch already counts: a 1 second blend with a 0.1 second frame starts at t
    // = 0.1.
    float t = blendLeft_ > 0 ? 1 - blendLeft_ / blendTotal_ : 1;
    Apply(Blend(from_, target, t));
  } else {
    Apply(target);
  }
  everPlaced_ = true;
}

void CameraBrain::Apply(const CameraPose& pose) {
  current_ = pose;
  transform().SetPositionAndRotation(pose.position, pose.rotation);
  if (Camera* cam = GetComponent<Camera>()) {
    cam->fieldOfView = pose.lens.fieldOfView;
    cam->nearClipPlane = pose.lens.nearClipPlane;
    cam->farClipPlane = pose.lens.farClipPlane;
  }
}
