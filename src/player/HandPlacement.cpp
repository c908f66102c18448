#include "player/HandPlacement.h"

#include "ai/AI_Manager.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Physics.h"
#include "player/TPMovementRB.h"

void HandPlacement::Start() {
  if (Target_r) rightHandTarget = Target_r->position();
  if (Target_l) leftHandTarget = Target_l->position();
}

void HandPlacement::Update() {
  if (isAI) {
    if (ai_manager) isGrounded = ai_manager->isGrounded;
  } else if (controller) {
    isGrounded = controller->_isGrounded;
    isHanging = controller->_isWallHanging;
  }
  if (!isGrounded && !isHanging) return;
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

void HandPlacement::CheckHand(Transform& cast, Transform& target, Vector3& lastHit,
                              bool withSound) {
  RaycastHit hit;
  if (Physics::Raycast(cast.position(), cast.forward(), hit, castLength, wallLayer))
    lastHit = hit.point;
  if (Vec3::Distance(cast.position(), target.position()) < MaxArmDistance) return;
  if (withSound) PlayPunch();
  target.SetPosition(lastHit);
}

void HandPlacement::PlayPunch() {
  if (isAI) {
    if (ai_manager && ai_manager->punchEffect && ai_manager->sfxSource)
      ai_manager->sfxSource->PlayOneShot(ai_manager->punchEffect);
  } else if (controller && controller->punchEffect && controller->effectSource) {
    controller->effectSource->PlayOneShot(controller->punchEffect);
  }
}
