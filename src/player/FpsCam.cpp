/*
 * Each frame moves the camera to its target, then turns it by the look axes and passes the yaw on
 * to the player.
 */
#include "player/FpsCam.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

void FpsCam::Start() { FollowTarget(); }

void FpsCam::Update() {
  FollowTarget();
  float step = Time::deltaTime() * camSensitivity;
  yRotation += Input::GetAxis("Mouse X") * step;
  // The stored angle itself is clamped, so pushing past the limit builds up no excess to undo.
  xRotation = Mathf::Clamp(xRotation - Input::GetAxis("Mouse Y") * step, -90, 90);
  transform().SetRotation(Quat::Euler(xRotation, yRotation, 0));
  if (player) player->SetRotation(Quat::Euler(0, yRotation, 0));
}

void FpsCam::FollowTarget() {
  if (CamTarget) transform().SetPosition(CamTarget->position());
}
