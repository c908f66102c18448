#include "scenes/templates/MatchCameras.h"

#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/FramingCamera.h"
#include "platform/camera/FreeLookCamera.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/GameObject.h"
#include "platform/physics/LayerMask.h"
#include "player/FpsCam.h"
#include "player/TPCamera.h"
#include "scenes/templates/ResultShot.h"

namespace {
// What no camera stands in or looks through.
int SolidLayers() { return LayerMask::GetMask("Default", "Ground", "Wall"); }
// The orbit camera keeps out of the monkeys too (its sweep passes out of the player's own body).
int SolidAndMonkeys() { return SolidLayers() | LayerMask::GetMask("Runner", "Hunter"); }

GameObject& CameraObject(const char* name, Transform* parent, bool active) {
  GameObject& go = GameObject::Create(name);
  if (parent) go.transform().SetParent(parent, false);
  go.SetActive(active);
  return go;
}

}  // namespace

MatchCameras BuildMatchCameras(Transform* parent) {
  MatchCameras cams;

  GameObject& main = CameraObject("Main Camera", parent, true);
  main.tag = "MainCamera";
  main.AddComponent<Camera>();
  main.AddComponent<CameraBrain>().defaultBlend = 0.5f;
  cams.mainCam = main;

  GameObject& orbit = CameraObject("ThirdPersonCam", parent, false);
  auto& freeLook = orbit.AddComponent<FreeLookCamera>();
  freeLook.priority = 10;
  freeLook.collideAgainst = SolidAndMonkeys();
  // Its sweep (0.25 units) covers the near plane's corners at any aspect up to 32:9.
  freeLook.lens.nearClipPlane = 0.1f;
  orbit.AddComponent<TPCamera>().camSensitivity = 30;
  cams.thirdPersonCam = freeLook;

  // FpsCam poses its own object; the rig camera there, with neither Follow nor LookAt, hands
  // that pose to the brain unchanged.
  GameObject& fps = CameraObject("FpsCam", parent, false);
  auto& fpsRig = fps.AddComponent<VirtualCamera>();
  fpsRig.priority = 10;
  fpsRig.lens.nearClipPlane = 0.05f;
  auto& fpsCam = fps.AddComponent<FpsCam>();
  fpsCam.camSensitivity = 120;
  cams.fpsCam = fpsCam;

  GameObject& v = CameraObject("vCam", parent, true);
  auto& vCam = v.AddComponent<VirtualCamera>();
  vCam.priority = 5;
  cams.vCam = vCam;

  GameObject& tutorial = CameraObject("TutorialCam", parent, false);
  auto& tutorialCam = tutorial.AddComponent<VirtualCamera>();
  tutorialCam.priority = 20;
  tutorialCam.followOffset = {0, 3, -4};
  cams.tutorialCam = tutorialCam;

  // The player's monkey, whole with its raised arms and its marker, in about half the view's
  // height beside the result card.
  GameObject& result = CameraObject("ResultCam", parent, false);
  auto& resultCam = result.AddComponent<FramingCamera>();
  resultCam.priority = 30;
  resultCam.aimHeight = 1.05f;
  resultCam.distance = 3.8f;
  resultCam.pitch = 8;
  resultCam.collideAgainst = SolidAndMonkeys();
  resultCam.lens.nearClipPlane = 0.1f;
  cams.resultCam = resultCam;
  auto& shot = main.AddComponent<ResultShot>();
  shot.camera = resultCam;
  cams.resultShot = shot;
  return cams;
}
