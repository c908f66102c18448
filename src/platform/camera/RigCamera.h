#pragma once
// The base of the camera rig's cameras (VirtualCamera, FreeLookCamera). A rig camera does not
// draw: while it is active and enabled it is a candidate, and the CameraBrain on the main camera
// places the real camera from the candidate of highest priority (on a tie, the one enabled most
// recently). Each candidate computes its pose every frame after the game's LateUpdate and writes
// it to its own transform too.
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

// What a rig camera hands to the real camera besides its pose.
struct LensSettings {
  float fieldOfView = 60;      // vertical, degrees
  float nearClipPlane = 0.3f;  // units
  float farClipPlane = 1000;   // units
};

struct CameraPose {
  Vector3 position{0};
  Quaternion rotation{1, 0, 0, 0};
  LensSettings lens;
};

class RigCamera : public Behaviour {
 public:
  int priority = 10;
  Ref<Transform> Follow;  // what the camera moves with; none: it stays where its transform is
  Ref<Transform> LookAt;  // what it aims at; none: it keeps its transform's rotation
  LensSettings lens;
  // Seconds the brain takes to ease into this camera when it goes live; negative: the brain's
  // defaultBlend. A camera that starts where the view already is wants 0, a cut.
  float blendIn = -1;

  // Computes this frame's pose and writes it to the camera's own transform.
  CameraPose UpdatePose();
  std::uint64_t activationStamp() const { return activationStamp_; }

 protected:
  virtual Vector3 DesiredPosition() = 0;
  // The aim from `position`: toward LookAt, else the transform's own rotation.
  virtual Quaternion DesiredRotation(const Vector3& position);
  // Where the camera may actually stand, given where it wants to be; the aim is taken from the
  // wanted position, so moving the camera here never turns it.
  virtual Vector3 ClearPosition(const Vector3& wanted) { return wanted; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::uint64_t activationStamp_ = 0;
};
