/*
 * Turns the camera's position and the stick into headings for two transforms. A style key takes
 * effect first, then the heading is refreshed, and only then is the stick read against it, so the
 * body turns by the heading of the same frame. SwitchCameraStyle can also be called from outside
 * and keeps currentStyle in step with the active camera object.
 */
#include "player/ThirdPersonCam.h"

#include <sstream>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace {
// A float in its shortest default text form ("0", "0.5", "-1").
std::string Text(float v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

// The horizontal direction from `from` to `to`, normalised; zero when they stand on one vertical.
Vector3 FlatDirection(const Vector3& from, const Vector3& to) {
  // Taking the target's height for both points leaves a level difference: from (0, 5, 0) to (3, 1,
  // 4) gives (3, 0, 4), normalised to (0.6, 0, 0.8).
  return Vec3::Normalized(to - Vector3(from.x, to.y, from.z));
}
}  // namespace

void ThirdPersonCam::Update() {
  if (Input::GetKeyDown(KeyCode::Alpha1)) SwitchCameraStyle(CameraStyle::Basic);
  if (Input::GetKeyDown(KeyCode::Alpha2)) SwitchCameraStyle(CameraStyle::Combat);
  if (Input::GetKeyDown(KeyCode::Alpha3)) SwitchCameraStyle(CameraStyle::Topdown);
  if (!orientation || !player || !playerObj) return;

  orientation->SetForward(FlatDirection(transform().position(), player->position()));
  if (currentStyle == CameraStyle::Basic || currentStyle == CameraStyle::Topdown) {
    float h = Input::GetAxis("Horizontal");
    float f = Input::GetAxis("Vertical");
    Debug::Log("Horizontal :  " + Text(h));
    Debug::Log("Vertical   :  " + Text(f));
    Vector3 d = orientation->forward() * f + orientation->right() * h;
    // Without input there is no direction to normalise, and the body keeps its facing.
    if (glm::dot(d, d) < 1e-10f) return;
    Vector3 facing = Quat::Slerp(Quat::LookRotation(playerObj->forward()), Quat::LookRotation(glm::normalize(d)),
                                 Time::deltaTime() * rotationSpeed) *
                     Vec3::forward;
    playerObj->SetForward(facing);
  } else if (currentStyle == CameraStyle::Combat && combatLookAt) {
    Vector3 c = FlatDirection(transform().position(), combatLookAt->position());
    // Replaces the heading set above, which ran through the player, with the one through the
    // look-at point.
    orientation->SetForward(c);
    playerObj->SetForward(c);
  }
}

void ThirdPersonCam::SwitchCameraStyle(CameraStyle newStyle) {
  // All are switched off before one is switched on, so the style before need not be known.
  for (auto* cam : {&combatCam, &thirdPersonCam, &topDownCam})
    if (*cam) (*cam)->SetActive(false);
  Ref<GameObject>& chosen = newStyle == CameraStyle::Topdown  ? topDownCam
                            : newStyle == CameraStyle::Combat ? combatCam
                                                              : thirdPersonCam;
  if (chosen) chosen->SetActive(true);
  currentStyle = newStyle;
}
