#pragma once
// The cameras of the "Controller" scene: the main camera with its brain, the orbit camera steered
// by TPCamera, the first-person camera FpsCam, the virtual camera vCam and the tutorial camera.
// The brain shows the live rig camera of highest priority: the tutorial camera (20) over the
// orbit and first-person cameras (10) over vCam (5). The orbit, first-person and tutorial cameras
// start inactive: the match switches on the one it wants.
#include "platform/core/Ref.h"

class FpsCam;
class FreeLookCamera;
class GameObject;
class Transform;
class VirtualCamera;

struct MatchCameras {
  Ref<GameObject> mainCam;  // tagged "MainCamera": Camera and CameraBrain
  Ref<FreeLookCamera> thirdPersonCam;
  Ref<FpsCam> fpsCam;
  Ref<VirtualCamera> vCam;
  Ref<VirtualCamera> tutorialCam;
};

MatchCameras BuildMatchCameras(Transform* parent = nullptr);
