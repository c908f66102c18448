// The look cameras on the manual clock: first-person pitch and yaw, the orbit axes' factors.
#include <gtest/gtest.h>

#include <memory>

#include "platform/camera/FreeLookCamera.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "player/FpsCam.h"
#include "player/TPCamera.h"
#include "player/ThirdPersonCam.h"

namespace {

constexpr float kFrame = 0.02f;

class LookCameraTest : public ::testing::Test {
 protected:
  // `engine` is declared before `input`, so it already exists when the body registers the source.
  LookCameraTest() : input(std::make_shared<ScriptedInput>()) { Input::AddSource(input); }

  // The values hold until they are set again, so one call steers all the frames stepped after it.
  void Look(float x, float y) {
    input->SetAxis("Mouse X", x, AxisKind::Analog);
    input->SetAxis("Mouse Y", y, AxisKind::Analog);
  }

  Engine engine;
  std::shared_ptr<ScriptedInput> input;
};

TEST_F(LookCameraTest, FirstPersonPitchClampsAndYawAccumulates) {
  GameObject& character = GameObject::Create("player");
  GameObject& head = GameObject::Create("head");
  head.transform().SetParent(&character.transform(), false);
  head.transform().SetLocalPosition({0, 1.5f, 0});
  auto& cam = GameObject::Create("cam").AddComponent<FpsCam>();
  cam.camSensitivity = 100;
  cam.player = character.transform();
  cam.CamTarget = head.transform();

  Look(10, 10);  // 10 x 0.02 x 100 = 20 degrees a frame
  // Twenty frames of 20 degrees add up to a yaw of 400, which is kept unwrapped; the character's
  // rotation equals 40 because 400 - 360 = 40. Pitch falls by 20 a frame and is held at -90 from
  // the fifth frame on.
  for (int i = 0; i < 20; ++i) engine.Step(kFrame);
  EXPECT_FLOAT_EQ(cam.xRotation, -90);
  EXPECT_NEAR(cam.yRotation, 400, 1e-3);
  EXPECT_NEAR(Quat::Angle(character.transform().rotation(), Quat::Euler(0, 40, 0)), 0, 0.1);

  // From -90, 20 degrees a frame reaches +90 after nine frames, and the other eleven press against
  // the limit. Had the earlier surplus been stored, pitch would end at 0 instead.
  Look(0, -10);
  for (int i = 0; i < 20; ++i) engine.Step(kFrame);
  EXPECT_FLOAT_EQ(cam.xRotation, 90);
  EXPECT_NEAR(cam.yRotation, 400, 1e-3);

  Look(0, 0);
  // Moving the character carries its child head along, and the camera must follow to the head's
  // height of 1.5 while the still mouse leaves both angles alone.
  character.transform().SetPosition({3, 0, -2});
  engine.Step(kFrame);
  EXPECT_FLOAT_EQ(cam.xRotation, 90);
  EXPECT_NEAR(Vec3::Distance(cam.transform().position(), {3, 1.5f, -2}), 0, 1e-4);
  EXPECT_NEAR(Quat::Angle(cam.transform().rotation(), Quat::Euler(90, 400, 0)), 0, 0.1);
}

TEST_F(LookCameraTest, OrbitAxesMoveByTheirFactors) {
  GameObject& rig = GameObject::Create("orbit");
  auto& freeLook = rig.AddComponent<FreeLookCamera>();
  auto& steer = rig.AddComponent<TPCamera>();
  steer.camSensitivity = 10;
  float x0 = freeLook.xAxis.value;
  float y0 = freeLook.yAxis.value;

  Look(0.5f, 1);
  engine.Step(kFrame);
  // `cam` is not assigned here, so the step has to have found the FreeLookCamera on the same
  // object.
  ASSERT_TRUE(steer.cam);
  // x: 0.5 x 0.02 x 10 x 5 = 0.5 degrees; y: 1 x 0.02 x 10 / -10 = -0.02 (dragging up lowers).
  EXPECT_NEAR(freeLook.xAxis.value - x0, 0.5f, 1e-4);
  EXPECT_NEAR(freeLook.yAxis.value - y0, -0.02f, 1e-4);

  // With the mouse at rest the axes must hold their values: neither drifting on nor returning to
  // the start.
  Look(0, 0);
  engine.Step(kFrame);
  EXPECT_NEAR(freeLook.xAxis.value - x0, 0.5f, 1e-4);
  EXPECT_NEAR(freeLook.yAxis.value - y0, -0.02f, 1e-4);
}

TEST_F(LookCameraTest, ThreeStyleCameraSwitchesInKeyOrderAndTurnsTheBodyWithTheStick) {
  auto& cam = GameObject::Create("cam").AddComponent<ThirdPersonCam>();
  cam.transform().SetPosition({0, 2, -5});
  cam.player = GameObject::Create("player").transform();
  cam.playerObj = GameObject::Create("body").transform();
  cam.orientation = GameObject::Create("orientation").transform();
  cam.rotationSpeed = 10;
  GameObject* styles[] = {&GameObject::Create("basic"), &GameObject::Create("combat"), &GameObject::Create("topdown")};
  cam.thirdPersonCam = styles[0];
  cam.combatCam = styles[1];
  cam.topDownCam = styles[2];

  // Both keys go down in the same frame. They are handled in key order, so 3 has the last word and
  // the top-down style wins.
  input->Tap(KeyCode::Alpha1);
  input->Tap(KeyCode::Alpha3);
  LogCapture log;
  engine.Step(kFrame);
  EXPECT_EQ(cam.currentStyle, ThirdPersonCam::CameraStyle::Topdown);
  // One style object stays active at a time; the other two must be switched off, including the one
  // that key 1 selected.
  EXPECT_FALSE(styles[0]->activeSelf());
  EXPECT_FALSE(styles[1]->activeSelf());
  EXPECT_TRUE(styles[2]->activeSelf());
  // No stick: the body keeps facing +Z, but both axes are still logged.
  EXPECT_NEAR(Quat::Angle(cam.playerObj->rotation(), Quat::identity), 0, 1e-3);
  EXPECT_TRUE(log.Contains("Horizontal :  0"));
  EXPECT_TRUE(log.Contains("Vertical   :  0"));
  // The camera is 2 above and 5 behind the player, yet `orientation` comes out level along +Z: the
  // height difference is left out.
  EXPECT_NEAR(Vec3::Distance(cam.orientation->forward(), Vec3::forward), 0, 1e-4);

  input->SetAxis("Horizontal", 1, AxisKind::Analog);
  // With `orientation` facing +Z, stick right means +X. The body turns gradually, so it gets 100
  // frames, or 2 s, and a small tolerance for what remains of the turn.
  for (int i = 0; i < 100; ++i) engine.Step(kFrame);
  EXPECT_NEAR(Vec3::Distance(cam.playerObj->forward(), Vec3::right), 0, 0.02);
}

}  // namespace
