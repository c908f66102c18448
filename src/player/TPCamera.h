#pragma once
// Steers the third-person orbit camera on the same object with the look axes: "Mouse X" turns it
// around the character (axis x frame duration x camSensitivity x 5, in degrees), "Mouse Y" moves
// it between the low and high orbits fifty times more slowly and inverted (dragging up lowers it).
// The rig itself wraps and clamps the two values.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class FreeLookCamera;

class TPCamera : public Behaviour {
 public:
  float camSensitivity = 0;
  Ref<FreeLookCamera> cam;  // taken on the first frame

 protected:
  void Start() override;
  void Update() override;
};
