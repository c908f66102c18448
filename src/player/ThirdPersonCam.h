#pragma once
// An alternative third-person controller with three camera set-ups (basic, combat, top-down),
// switched with the digit keys 1, 2 and 3. It points `orientation` along the camera's horizontal
// view direction and turns the visible body toward the stick's direction (basic, top-down) or
// toward where the camera looks (combat). Basic and top-down log both stick axes every frame.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

class ThirdPersonCam : public Behaviour {
 public:
  enum class CameraStyle { Basic = 0, Combat = 1, Topdown = 2 };

  Ref<Transform> orientation;
  Ref<Transform> player;
  Ref<Transform> playerObj;
  float rotationSpeed = 0;  // turning rate toward the input direction
  Ref<Transform> combatLookAt;
  Ref<GameObject> thirdPersonCam;
  Ref<GameObject> combatCam;
  Ref<GameObject> topDownCam;
  CameraStyle currentStyle = CameraStyle::Basic;

  void SwitchCameraStyle(CameraStyle newStyle);

 protected:
  void Update() override;
};
