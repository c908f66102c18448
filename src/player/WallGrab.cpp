/*
 * Shares its result through the controller: it reads the ground flag there and writes the hang
 * flag that the controller's jump test uses.
 */
#include "player/WallGrab.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "player/TPMovementRB.h"

void WallGrab::Update() {
  if (!controller) return;
  isGrouded = controller->_isGrounded;
  if (isGrouded) {
    controller->_isWallHanging = false;
    return;
  }
  if (WallCast && Physics::CheckSphere(WallCast->position(), castLength, wallLayer)) {
    if (rb) {
      Vector3 v = rb->velocity();
      // A fall of -5 units/s drops to -1 in one frame.
      rb->SetVelocity({v.x, v.y * 0.2f, v.z * 0.2f});
    }
    controller->_isWallHanging = true;
  } else {
    Debug::Log("Normal Gravity");
    controller->_isWallHanging = false;
  }
}
