#pragma once
// The player's monkey: camera-relative movement through its rigid body, added gravity, jumps from
// the ground and from climbable walls, a slowed slide while hanging on a wall, alternating screams,
// and being caught (Monkey): a jailed runner's movement is locked and the jail panel shown.
//
// Input, screams and the wall-hang check run each frame (Update); ground probe, gravity, turning
// and movement each physics step (FixedUpdate). Nothing runs while isControlable is false.
// The pivot is expected at the feet: the ground probe only finds ground within
// _groundCheckRadius of it. The jump reaches _jumpHeight only when the added gravity is the only
// gravity acting on the body (its built-in gravity off).
// Units: world units, seconds; speeds in units/s.
#include <memory>

#include "game/Monkey.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/input/KeyCode.h"
#include "platform/physics/LayerMask.h"

class AudioClip;
class AudioSource;
class Rigidbody;

class TPMovementRB : public Monkey {
 public:
  Ref<AudioSource> soundSource;   // screams
  Ref<AudioSource> effectSource;  // jump sound, right-hand punch
  std::shared_ptr<const AudioClip> jumpEffect;
  float _moveSpeed = 5;
  float _runSpeed = 10;
  float _jumpHeight = 2;
  float _smoothFacing = 0.75f;  // 0..1
  bool _isRunning = false;
  float _gravityScale = 2;
  static constexpr float _GRAVITY = -9.8f;  // units/s^2
  float _groundCheckRadius = 0.05f;
  LayerMask _groundLayer;
  bool _isGrounded = false;
  bool _isWallHanging = false;
  float _zMoveInput = 0;  // -1..1
  float _xMoveInput = 0;  // -1..1
  KeyCode _runInput = KeyCode::LeftShift;
  KeyCode _jumpInput = KeyCode::Space;
  Ref<Transform> _cameraTransform;  // the main camera, taken at creation
  Ref<Rigidbody> _rigidbody;        // own body, taken at creation
  float castLength = 0;             // radius of the wall probe
  Ref<Transform> castPoint;         // centre of the wall probe
  LayerMask climbLayer;
  Ref<Transform> fpsCamTarget;
  Ref<Transform> tpsCamTarget;
  bool isFps = false;  // copied from the match at creation: no turning toward travel
  bool isControlable = true;

  // The camera-relative direction of travel: a horizontal unit vector, or zero without input.
  Vector3 RelativeDirection() const;

  bool Grounded() const override { return _isGrounded; }
  bool WallHanging() const override { return _isWallHanging; }

 protected:
  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  AudioSource* PunchSource() const override { return effectSource.get(); }
  void OnJailed() override;
  void OnReleased() override;

 private:
  void HandleInput();
  void CheckWallHang();
  void HandleGroundCheck(float groundCheckRadius, LayerMask groundLayer);
  void HandleGravity(float gravityPower, float gravityScale);
  void HandleFacingRotation(float smoothRotation);
  void HandleMovement(float moveSpeed, float runSpeed);
  void Move(float moveSpeed);
  void Jump(float jumpheight, float gravity, float gravityScale);
  void LookAlong(const Vector3& direction);
};
