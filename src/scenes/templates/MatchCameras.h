#pragma once
// The cameras of the "Controller" scene: the main camera with its brain, the orbit camera steered
// by TPCamera, the first-person camera FpsCam, the virtual camera vCam, the tutorial camera and
// the result camera. The brain shows the live rig camera of highest priority: the result camera
// (30) over the tutorial camera (20) over the orbit and first-person cameras (10) over vCam (5).
// All but vCam start inactive: the match switches on the one it wants, and ResultShot (on the
// main camera, given the result cards by the scene) the result camera.
#include "platform/core/Ref.h"

class FpsCam;
class FramingCamera;
class FreeLookCamera;
class GameObject;
class ResultShot;
class Transform;
class VirtualCamera;

struct MatchCameras {
  Ref<GameObject> mainCam;  // tagged "MainCamera": Camera and CameraBrain
  Ref<FreeLookCamera> thirdPersonCam;
  Ref<FpsCam> fpsCam;
  Ref<VirtualCamera> vCam;
  Ref<VirtualCamera> tutorialCam;
  Ref<FramingCamera> resultCam;
  Ref<ResultShot> resultShot;  // its cards are the scene's to set
};

MatchCameras BuildMatchCameras(Transform* parent = nullptr);
