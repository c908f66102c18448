#pragma once
// A rig camera that keeps a fixed world-space offset from its Follow target and aims at LookAt.
#include "platform/camera/RigCamera.h"

class VirtualCamera : public RigCamera {
 public:
  Vector3 followOffset{0, 2, -5};  // units, world axes

 protected:
  Vector3 DesiredPosition() override;
};
