#pragma once
// A simpler, force-driven controller that can stand in for TPMovementRB: pushes the body along the
// input (moveSpeed x 10 as a force, x airMultiplier in the air), caps the horizontal speed at
// moveSpeed, drags on the ground, and jumps with an impulse while the jump key is held, once per
// jumpCooldown. The ground ray reaches playerHeight / 2 + 0.3 below the position.
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/input/KeyCode.h"
#include "platform/physics/LayerMask.h"

class Rigidbody;

class PlayerMovement : public Behaviour {
 public:
  PlayerMovement();

  float moveSpeed = 0;
  float groundDrag = 0;
  float jumpForce = 0;
  float jumpCooldown = 0;  // seconds
  float airMultiplier = 0;
  bool readyToJump = false;
  KeyCode jumpKey = KeyCode::Space;
  float playerHeight = 0;
  LayerMask whatIsGround;
  bool grounded = false;
  Ref<Transform> orientation;
  float horizontalInput = 0;
  float verticalInput = 0;
  Vector3 moveDirection{0};
  Ref<Rigidbody> rb;

 protected:
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  void MyInput();
  void SpeedControl();
  void MovePlayer();
  void Jump();
  void ResetJump();
};
