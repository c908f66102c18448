#include "player/HandPlacement.h"

#include "game/Monkey.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

void HandPlacement::Start() {
  if (Target_r) rightHandTarget = Target_r->position();
  if (Target_l) leftHandTarget = Target_l->position();
}

void HandPlacement::Update() {
  // Hands and punches are only seen and heard; the game never reads them back.
  if (!Engine::Current().presenting()) return;
  if (Monkey* owner = Owner()) {
    isGrounded = owner->Grounded();
    isHanging = owner->WallHanging();
  }
  if (!isGrounded && !isHanging) return;
  raysMayHit_ = RaysMayHit();
  CheckRightHand();
  CheckLeftHand();
}

void HandPlacement::CheckRightHand() {
  if (rightHandCast && Target_r) CheckHand(*rightHandCast, *Target_r, rightHandTarget, true);
}

// The player's left-hand steps are silent; an AI monkey's sound on both hands.
void HandPlacement::CheckLeftHand() {
  if (leftHandCast && Target_l) CheckHand(*leftHandCast, *Target_l, leftHandTarget, isAI);
}

void HandPlacement::CheckHand(Transform& cast, Transform& target, Vector3& lastHit, bool withSound) {
  RaycastHit hit;
  if (raysMayHit_ && Physics::Raycast(cast.position(), cast.forward(), hit, castLength, wallLayer)) lastHit = hit.point;
  if (Vec3::Distance(cast.position(), target.position()) < MaxArmDistance) return;
  if (withSound) PlayPunch();
  target.SetPosition(lastHit);
  // A target with colliders of its own may have stepped into the other hand's ray.
  if (target.gameObject().GetComponentInChildren<Collider>()) raysMayHit_ = RaysMayHit();
}

bool HandPlacement::RaysMayHit() const {
  constexpr float kSlack = 1e-3f;  // units, for round-off at the rays' ends
  Vector3 lo(Physics::Infinity), hi(-Physics::Infinity);
  for (const Ref<Transform>* cast : {&rightHandCast, &leftHandCast}) {
    if (!*cast) continue;
    Vector3 from = (*cast)->position(), to = from + (*cast)->forward() * std::max(castLength, 0.f);
    lo = glm::min(lo, glm::min(from, to));
    hi = glm::max(hi, glm::max(from, to));
  }
  return lo.x <= hi.x && Physics::CheckBounds(lo - kSlack, hi + kSlack, wallLayer);
}

void HandPlacement::PlayPunch() {
  if (Monkey* owner = Owner()) owner->PlayPunch();
}
