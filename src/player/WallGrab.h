#pragma once
// A stand-alone wall-hang check for the player's controller: while airborne and a climbable wall
// is within castLength of WallCast, the fall is slowed (vertical and z velocity x 0.2 each frame)
// and controller._isWallHanging is set; unlike the controller's own check it also hangs while
// still rising. Each airborne frame without a wall logs "Normal Gravity".
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/physics/LayerMask.h"

class Rigidbody;
class TPMovementRB;

class WallGrab : public Behaviour {
 public:
  float castLength = 0;  // radius of the probe sphere
  Ref<Transform> WallCast;
  Ref<TPMovementRB> controller;
  LayerMask wallLayer;
  Ref<Rigidbody> rb;
  bool isGrouded = false;

 protected:
  void Update() override;
};
