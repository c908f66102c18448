#pragma once
// The first-person camera: sits at the character's CamTarget every frame and turns with the look
// axes ("Mouse X", "Mouse Y"); the character always faces the camera's yaw.
// Look rate: axis value x frame duration x camSensitivity gives degrees. Pitch is clamped to
// -90..90; yaw accumulates without bound.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

class FpsCam : public Behaviour {
 public:
  float camSensitivity = 0;
  Ref<Transform> player;     // the character to turn (yaw only)
  Ref<Transform> CamTarget;  // the point the camera sits at (the character's fpsCamTarget)
  float xRotation = 0;       // pitch, degrees
  float yRotation = 0;       // yaw, degrees

 protected:
  void Start() override;
  void Update() override;

 private:
  void FollowTarget();
};
