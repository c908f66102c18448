#include "platform/camera/RigCamera.h"

#include "platform/camera/CameraRig.h"
#include "platform/core/GameObject.h"

CameraPose RigCamera::UpdatePose() {
  CameraPose pose;
  pose.position = DesiredPosition();
  pose.rotation = transform().rotation();
  if (Transform* target = LookAt.get()) {
    Vector3 dir = target->position() - pose.position;
    if (glm::dot(dir, dir) > 1e-10f) pose.rotation = Quat::LookRotation(dir);
  }
  pose.position = ClearPosition(pose.position);
  pose.lens = lens;
  transform().SetPositionAndRotation(pose.position, pose.rotation);
  return pose;
}

void RigCamera::OnEnable() { activationStamp_ = CameraRig::Current().Add(*this); }

void RigCamera::OnDisable() { CameraRig::Current().Remove(*this); }
