/*
 * Builds a rig camera's pose for the frame and keeps its membership in the current rig in step
 * with being enabled.
 */
#include "platform/camera/RigCamera.h"

#include "platform/camera/CameraRig.h"
#include "platform/core/GameObject.h"

CameraPose RigCamera::UpdatePose() {
  CameraPose pose;
  pose.position = DesiredPosition();
  pose.rotation = DesiredRotation(pose.position);
  pose.position = ClearPosition(pose.position);
  pose.lens = lens;
  transform().SetPositionAndRotation(pose.position, pose.rotation);
  return pose;
}

Quaternion RigCamera::DesiredRotation(const Vector3& position) {
  if (Transform* target = LookAt.get()) {
    Vector3 dir = target->position() - position;
    // A target at the camera's own position gives no direction to look along, so the present
    // rotation is kept.
    if (glm::dot(dir, dir) > 1e-10f) return Quat::LookRotation(dir);
  }
  return transform().rotation();
}

void RigCamera::OnEnable() { activationStamp_ = CameraRig::Current().Add(*this); }

void RigCamera::OnDisable() { CameraRig::Current().Remove(*this); }
