/*
 * Places the camera relative to its Follow target, or leaves it standing.
 */
#include "platform/camera/VirtualCamera.h"

#include "platform/core/GameObject.h"

Vector3 VirtualCamera::DesiredPosition() {
  if (Transform* target = Follow.get()) return target->position() + followOffset;
  return transform().position();
}
