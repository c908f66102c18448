/*
 * Turns held keys and physics probes into velocity changes on the rigid body. Update stores the
 * axes and the run key, and FixedUpdate spends them, so a physics step works with the input of the
 * latest frame. The ground flag goes the other way: the physics step sets it, and the jump and
 * wall-hang tests of the next frame read it. Each step overwrites horizontal speed outright, while
 * vertical speed is left to gravity, jumps and the wall slide.
 */
#include "player/TPMovementRB.h"

#include <cmath>

#include "game/MatchRules.h"
#include "platform/audio/AudioSource.h"
#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

void TPMovementRB::Awake() {
  if (Camera* main = Camera::main()) _cameraTransform = main->transform();
  _rigidbody = GetComponent<Rigidbody>();
  if (MatchRules::current) isFps = MatchRules::current->isFps;
  isControlable = true;
}

// Without its rigid body (a broken template) the monkey stands still rather than crash.
void TPMovementRB::Update() {
  if (!isControlable || !_rigidbody) return;
  ScreamEffect(soundSource.get());
  // Input comes before the wall check, so a jump is judged by the hang state the previous frame
  // left behind.
  HandleInput();
  CheckWallHang();
}

void TPMovementRB::FixedUpdate() {
  if (!isControlable || !_rigidbody) return;
  HandleGroundCheck(_groundCheckRadius, _groundLayer);
  HandleGravity(_GRAVITY, _gravityScale);
  if (!isFps) HandleFacingRotation(_smoothFacing);
  HandleMovement(_moveSpeed, _runSpeed);
}

void TPMovementRB::HandleInput() {
  _zMoveInput = Input::GetAxisRaw("Vertical");
  _xMoveInput = Input::GetAxisRaw("Horizontal");
  _isRunning = Input::GetKey(_runInput);
  // The jump key is polled here and not in FixedUpdate, because a key-down lasts one frame and a
  // frame may pass without a physics step.
  if ((_isGrounded || _isWallHanging) && Input::GetKeyDown(_jumpInput)) Jump(_jumpHeight, _GRAVITY, _gravityScale);
}

Vector3 TPMovementRB::RelativeDirection() const {
  // Without a camera the world axes stand in for its heading.
  Vector3 forward = _cameraTransform ? _cameraTransform->forward() : Vec3::forward;
  Vector3 right = _cameraTransform ? _cameraTransform->right() : Vec3::right;
  // Dropping the vertical parts keeps a tilted camera from steering the monkey into the ground or
  // the air.
  forward.y = 0;
  right.y = 0;
  Vector3 v = right * _xMoveInput + forward * _zMoveInput;
  float length = glm::length(v);
  // Unit length keeps diagonals from being faster: equal input on both axes gives about 0.707 each
  // instead of 1.414 in total. The threshold avoids a division by zero.
  return length > 0.00001f ? v / length : Vec3::zero;
}

void TPMovementRB::HandleGroundCheck(float groundCheckRadius, LayerMask groundLayer) {
  _isGrounded = Physics::CheckSphere(transform().position(), groundCheckRadius, groundLayer);
}

void TPMovementRB::HandleGravity(float gravityPower, float gravityScale) {
  _rigidbody->AddForce(Vec3::up * gravityPower * gravityScale, ForceMode::Acceleration);
}

void TPMovementRB::HandleFacingRotation(float smoothRotation) {
  Vector3 direction = RelativeDirection();
  if (direction == Vec3::zero) return;
  // With the default 0.75 and a 0.02 s step, t is 0.75 x 10 x 0.02 = 0.15 of the remaining turn.
  float t = Mathf::Clamp01(Mathf::Clamp01(smoothRotation) * 10 * Time::fixedDeltaTime());
  Quaternion target = Quat::LookRotation(direction, Vec3::up);
  Quaternion current = transform().rotation();
  // Interpolate along the short way round.
  if (glm::dot(current, target) < 0) target = -target;
  transform().SetRotation(glm::normalize(glm::lerp(current, target, t)));
}

void TPMovementRB::HandleMovement(float moveSpeed, float runSpeed) { Move(_isRunning ? runSpeed : moveSpeed); }

void TPMovementRB::Move(float moveSpeed) {
  Vector3 d = RelativeDirection();
  Vector3 v = _rigidbody->velocity();
  // Vertical speed passes through unchanged, otherwise each step would cancel the jump and the
  // gathered fall.
  _rigidbody->SetVelocity({d.x * moveSpeed, v.y, d.z * moveSpeed});
}

void TPMovementRB::LookAlong(const Vector3& direction) {
  transform().SetRotation(Quat::LookRotation(direction, Vec3::up));
}

void TPMovementRB::Jump(float jumpheight, float gravity, float gravityScale) {
  auto launch = [&](float height) {
    Vector3 v = _rigidbody->velocity();
    // Launch speed for a given height, v = sqrt(2gh): height 2 with -9.8 x 2 gives sqrt(78.4),
    // about 8.85 units/s. Gravity times scale must be negative, or the root has no real value.
    v.y = std::sqrt(height * -2 * gravity * gravityScale);
    _rigidbody->SetVelocity(v);
  };
  auto playJump = [&] {
    if (effectSource) effectSource->PlayOneShot(jumpEffect);
  };
  if (_isGrounded) {
    playJump();
    launch(jumpheight);
    if (Vector3 d = RelativeDirection(); d != Vec3::zero) LookAlong(d);
  }
  if (_isWallHanging) {
    playJump();
    // Turns away from the wall first; a held direction then overrides that facing below.
    LookAlong(-transform().forward());
    launch(2 * jumpheight);
    if (Vector3 d = RelativeDirection(); d != Vec3::zero) LookAlong(d);
  }
}

void TPMovementRB::CheckWallHang() {
  if (_isGrounded) {
    _isWallHanging = false;
    return;
  }
  Vector3 v = _rigidbody->velocity();
  // A body rising at 0.1 units/s or more skips the probe, so a launch off the wall is not damped.
  if (v.y >= 0.1f) return;
  bool onWall = castPoint && Physics::CheckSphere(castPoint->position(), castLength, climbLayer);
  if (onWall) _rigidbody->SetVelocity({v.x, v.y * 0.2f, v.z * 0.2f});
  _isWallHanging = onWall;
}

void TPMovementRB::OnJailed() {
  if (MatchRules* rules = MatchRules::current.get()) rules->ShowJailed(true);
  // Stopped before the lock, since no later step would brake the body once control is off.
  if (_rigidbody) _rigidbody->SetVelocity(Vec3::zero);
  isControlable = false;
}

void TPMovementRB::OnReleased() {
  if (MatchRules* rules = MatchRules::current.get()) rules->ShowJailed(false);
  isControlable = true;
}
