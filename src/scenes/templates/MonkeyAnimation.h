#pragma once
// Drives a monkey's Animator from what its controller does, the player's or an AI's: speed over
// the ground, on the ground or in the air (a jump and a landing on the changes), hanging on a
// wall (then the arm rigs reach for the hand targets over the clip), carrying a banana, caught
// and released (put into the jail and out of it), and a cheer or a slump once the result panel
// shows (on real time, as the result freezes the game). A carried banana's look is held between
// the hands, so it swings with them; the banana itself stays where the game carries it. It only
// reads the game and only writes the look, on frames that are shown.
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class AI_Manager;
class Animator;
class LimbReach;
class NavMeshAgent;
class PickUpObject;
class Rigidbody;
class TPMovementRB;
class Transform;

class MonkeyAnimation : public Behaviour {
 public:
  static constexpr float kJailRadius = 3;  // units around the jail point that count as jailed
  static constexpr float kTeleport = 2;    // units in one frame: put somewhere, not walking

  Ref<Animator> animator;
  Ref<LimbReach> leftArm, rightArm;
  Ref<TPMovementRB> player;  // the player's monkey, or
  Ref<AI_Manager> ai;        // an AI's
  Ref<Rigidbody> rb;
  Ref<NavMeshAgent> agent;   // AI: its speed while it walks the navmesh
  Ref<PickUpObject> pickUp;  // runners
  Ref<Transform> leftHand, rightHand;

 protected:
  void Update() override;

 private:
  void Result(bool chaser);
  void HoldBanana();
  bool wasGrounded_ = true;
  bool jailed_ = false;
  Vector3 lastPosition_{0};
  bool reaching_ = false;
};

struct MonkeyBody;
class GameObject;
// Adds the driver to `root` with the body's animator and arm rigs wired; the caller sets whose
// controller it reads.
MonkeyAnimation& AddMonkeyAnimation(GameObject& root, const MonkeyBody& body);
