/*
 * Feeds the look axes into the FreeLookCamera found on the same object at start; without one it
 * does nothing.
 */
#include "player/TPCamera.h"

#include "platform/camera/FreeLookCamera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

void TPCamera::Start() { cam = GetComponent<FreeLookCamera>(); }

void TPCamera::Update() {
  if (!cam) return;
  float step = Time::deltaTime() * camSensitivity;
  cam->xAxis.value += Input::GetAxis("Mouse X") * step * 5;
  // The negative divisor inverts the axis, and its rate is a fiftieth of the horizontal one.
  cam->yAxis.value += Input::GetAxis("Mouse Y") * step / -10;
}
