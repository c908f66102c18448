#pragma once
// Plants the monkey's hands on the ground and on walls, for the player and the AI alike. Each hand
// target stays where it was put until its ray origin is MaxArmDistance or more away from it; then
// it steps to the latest point where that hand's ray hit wallLayer (with a punch sound: both
// hands on an AI monkey, the right hand only on the player). Hands move only while the monkey is
// grounded or hanging on a wall. The arm rigs reach for Target_r and Target_l. Nothing happens
// while the engine is not presenting: hands and punches are only seen and heard.
// The rays are cast only when some collider on wallLayer lies near them (one bounds test for
// both), which gives the same result as casting them: far from everything they would both miss.
// Units: world units.
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/physics/LayerMask.h"

class Monkey;

class HandPlacement : public Behaviour {
 public:
  bool isAI = false;
  Ref<Monkey> controller;        // the player's monkey, read when isAI is false
  Ref<Monkey> ai_manager;        // the AI monkey, read when isAI is true
  Ref<Transform> rightHandCast;  // ray origins; each ray points along its forward
  Ref<Transform> leftHandCast;
  Ref<Transform> Target_r;
  Ref<Transform> Target_l;
  float castLength = 0;        // ray length
  float MaxArmDistance = 0;    // origin-to-target distance at which a hand steps
  Vector3 rightHandTarget{0};  // latest ray hit per hand
  Vector3 leftHandTarget{0};
  bool isGrounded = false;
  bool isHanging = false;
  LayerMask wallLayer;

 protected:
  void Start() override;
  void Update() override;

 private:
  void CheckRightHand();
  void CheckLeftHand();
  // One hand's ray and step; `withSound` says whether this hand's step punches.
  void CheckHand(Transform& cast, Transform& target, Vector3& lastHit, bool withSound);
  void PlayPunch();
  Monkey* Owner() const { return (isAI ? ai_manager : controller).get(); }
  // Whether a collider on wallLayer has bounds in the box around both rays.
  bool RaysMayHit() const;

  bool raysMayHit_ = false;  // this frame's RaysMayHit()
};
