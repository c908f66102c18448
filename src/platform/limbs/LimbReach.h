#pragma once
// The limb-reaching rig: an arm that reaches for a hand target every frame (LateUpdate, after
// the game has moved the target). From the shoulder joint, with the upper and lower arm lengths,
// it solves where the elbow and the hand go (TwoBoneIK.h): on the target when it is within
// reach, else stretched straight toward it. `weight` blends from the arm's rest pose (0) to the
// target (1). The elbow bends toward `hint` when set, else toward bendDirection.
//
// Bones: with `hand` set (and `elbow`, or else the hand's parent), the rig turns the shoulder and
// the elbow so that the hand lands on the solved point; shoulder -> elbow -> hand must be a
// parent chain. Arm lengths left at 0 are measured from the bones when the rig starts. Without
// bones the rig only computes; the frontend may draw from elbowPosition() and handPosition().
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

class LimbReach : public Behaviour {
 public:
  Ref<Transform> shoulder;  // the arm's root joint; this object's transform when empty
  Ref<Transform> elbow;
  Ref<Transform> hand;
  Ref<Transform> target;
  Ref<Transform> hint;
  float upperArmLength = 0;         // units
  float lowerArmLength = 0;         // units
  float weight = 1;                 // 0..1
  Vector3 bendDirection{0, 0, -1};  // in the shoulder's space: elbows point back

  Vector3 elbowPosition() const { return elbow_; }
  Vector3 handPosition() const { return hand_; }
  bool reachable() const { return reachable_; }

  // Solves now; LateUpdate calls it every frame that is shown (the pose is only looked at).
  void Solve();

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  Transform& Root() const;
  Transform* ElbowBone() const;
  void DriveBones();

  Vector3 restHandLocal_{0};  // the hand's rest place in the shoulder's space
  Vector3 elbow_{0};
  Vector3 hand_{0};
  bool reachable_ = false;
};
