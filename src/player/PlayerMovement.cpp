/*
 * Drives a rigidbody from the input in two stages. Update probes the ground, reads the axes, may
 * start a jump, caps the horizontal speed and sets the drag; FixedUpdate turns the stored axes
 * into a force, so the push follows the physics step. The grounded flag must be refreshed before
 * MyInput, which uses it to allow a jump.
 */
#include "player/PlayerMovement.h"

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

PlayerMovement::PlayerMovement() {
  // The name must match the one MyInput passes to Invoke, or readyToJump would stay false after
  // the first jump.
  RegisterInvokable("ResetJump", [this] { ResetJump(); });
}

void PlayerMovement::Start() {
  rb = GetComponent<Rigidbody>();
  if (rb) rb->SetFreezeRotation(true);
  readyToJump = true;
}

void PlayerMovement::Update() {
  grounded = Physics::Raycast(transform().position(), Vec3::down, playerHeight * 0.5f + 0.3f, whatIsGround);
  MyInput();
  SpeedControl();
  if (rb) rb->SetDrag(grounded ? groundDrag : 0);
}

void PlayerMovement::FixedUpdate() { MovePlayer(); }

void PlayerMovement::MyInput() {
  horizontalInput = Input::GetAxisRaw("Horizontal");
  verticalInput = Input::GetAxisRaw("Vertical");
  if (Input::GetKey(jumpKey) && readyToJump && grounded) {
    readyToJump = false;
    Jump();
    Invoke("ResetJump", jumpCooldown);
  }
}

void PlayerMovement::MovePlayer() {
  if (!rb || !orientation) return;
  moveDirection = orientation->forward() * verticalInput + orientation->right() * horizontalInput;
  // Normalizing keeps diagonal input from pushing harder: axes (1, 1) give the same force as (1,
  // 0).
  Vector3 force = Vec3::Normalized(moveDirection) * moveSpeed * 10.f;
  if (!grounded) force *= airMultiplier;
  if (moveDirection != Vec3::zero) rb->AddForce(force, ForceMode::Force);
}

void PlayerMovement::SpeedControl() {
  if (!rb) return;
  Vector3 v = rb->velocity();
  Vector3 flat{v.x, 0, v.z};
  if (glm::length(flat) <= moveSpeed) return;
  Vector3 capped = Vec3::Normalized(flat) * moveSpeed;
  rb->SetVelocity({capped.x, v.y, capped.z});
}

void PlayerMovement::Jump() {
  if (!rb) return;
  Vector3 v = rb->velocity();
  // Clearing the vertical speed first keeps an earlier rise or fall from changing the jump's
  // strength.
  rb->SetVelocity({v.x, 0, v.z});
  rb->AddForce(transform().up() * jumpForce, ForceMode::Impulse);
}

void PlayerMovement::ResetJump() { readyToJump = true; }
