/*
 * Start fixes the arm lengths and the hand's rest place, then Solve runs there once and again on
 * each presented frame. Solve works out the elbow and hand points in world space, and DriveBones
 * turns the joints to match when there are bones.
 */
#include "platform/limbs/LimbReach.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/limbs/TwoBoneIK.h"

Transform& LimbReach::Root() const { return shoulder ? *shoulder : transform(); }

Transform* LimbReach::ElbowBone() const {
  if (elbow) return elbow.get();
  Transform* parent = hand ? hand->parent() : nullptr;
  // A hand hanging directly from the root has no joint between them, so it counts as having no
  // elbow.
  return parent && parent != &Root() ? parent : nullptr;
}

void LimbReach::Start() {
  Transform& root = Root();
  Transform* e = ElbowBone();
  if (e && hand) {
    // Only lengths not set beforehand are measured, and only once.
    if (upperArmLength <= 0) upperArmLength = glm::distance(root.position(), e->position());
    if (lowerArmLength <= 0) lowerArmLength = glm::distance(e->position(), hand->position());
    restHandLocal_ = root.InverseTransformPoint(hand->position());
  } else {
    restHandLocal_ = Vec3::down * (upperArmLength + lowerArmLength);  // hanging straight down
  }
  Solve();
}

void LimbReach::LateUpdate() {
  if (Engine::Current().presenting()) Solve();
}

void LimbReach::Solve() {
  Transform& root = Root();
  Vector3 s = root.position();
  Vector3 rest = root.TransformPoint(restHandLocal_);
  // Without a target the weight has no effect and the arm takes its rest pose, which follows the
  // shoulder.
  Vector3 goal = target ? Vec3::Lerp(rest, target->position(), weight) : rest;
  Vector3 bend = hint ? hint->position() - s : root.TransformDirection(bendDirection);
  TwoBoneSolution sol = SolveTwoBone(s, upperArmLength, lowerArmLength, goal, bend);
  elbow_ = sol.elbow;
  hand_ = sol.hand;
  reachable_ = sol.reachable;
  DriveBones();
}

namespace {
// Turns `joint` so that the point `child` (world) moves onto the line toward `desired`.
void Aim(Transform& joint, const Vector3& child, const Vector3& desired) {
  Vector3 from = child - joint.position();
  Vector3 to = desired - joint.position();
  // Normalizing a vector of no length would give NaN and ruin the rotation.
  if (glm::length(from) < 1e-6f || glm::length(to) < 1e-6f) return;
  joint.SetRotation(glm::rotation(glm::normalize(from), glm::normalize(to)) * joint.rotation());
}
}  // namespace

void LimbReach::DriveBones() {
  Transform* e = ElbowBone();
  if (!e || !hand) return;
  // The shoulder must turn first: that carries the elbow and hand along, and the second call reads
  // their new positions.
  Aim(Root(), e->position(), elbow_);
  Aim(*e, hand->position(), hand_);
}
