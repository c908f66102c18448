// Input sampled once per frame from a scripted source: key edges, axis smoothing, the pointer.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"

namespace {
// The test keeps a shared handle to the source it adds, and changes to the script reach Input only
// at the next Frame. The constructor body runs after all members are initialised, so the script
// exists when it is added.
class InputTest : public ::testing::Test {
 protected:
  InputTest() { Input::AddSource(script); }
  Engine engine;
  std::shared_ptr<ScriptedInput> script = std::make_shared<ScriptedInput>();
  void Frame() { engine.Step(0.1); }
};
}  // namespace

TEST_F(InputTest, KeyDownIsTrueForExactlyOneFrame) {
  script->SetKey(KeyCode::Space, true);
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  Frame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  script->SetKey(KeyCode::Space, false);
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
  Frame();
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));

  // A tap needs no release from the test: it is down for one frame and up in the next.
  script->Tap(KeyCode::Alpha1);
  Frame();
  // Key codes carry fixed numbers: 49 is the character code of the digit 1 and must name the same
  // key as Alpha1.
  EXPECT_TRUE(Input::GetKeyDown(static_cast<KeyCode>(49)));
  Frame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Alpha1));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Alpha1));
}

TEST_F(InputTest, SmoothedAxisRisesAndFallsWhileRawJumps) {
  script->SetAxis("Horizontal", 1);
  Frame();
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.f);
  // The axis moves 3 units per second toward its target, so a frame of 0.1 s adds 0.3.
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.3f, 1e-5f);
  Frame();
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.6f, 1e-5f);
  engine.RunFor(1, 0.1);
  // The value stops exactly at the target and doesn't overshoot, so an exact comparison holds.
  EXPECT_EQ(Input::GetAxis("Horizontal"), 1.f);

  script->SetAxis("Horizontal", 0);
  Frame();
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.f);
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.7f, 1e-5f);
  script->SetAxis("Horizontal", -1);  // reversing snaps through 0
  Frame();
  // Without the snap, 0.7 would only have fallen to 0.4.
  EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.3f, 1e-5f);

  // A stick and mouse deltas pass through unsmoothed.
  script->SetAxis("Vertical", 0.5f, AxisKind::Analog);
  // A value of 4 shows that mouse movement isn't clamped to 1 either.
  script->SetAxis("Mouse X", 4.f);
  Frame();
  EXPECT_EQ(Input::GetAxis("Vertical"), 0.5f);
  EXPECT_EQ(Input::GetAxis("Mouse X"), 4.f);
}

TEST_F(InputTest, PrimaryPointerAndUnknownAxis) {
  script->SetPointer({120, 45});
  script->SetKey(KeyCode::Mouse0, true);
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), Vector3(120, 45, 0));

  LogCapture log;
  EXPECT_EQ(Input::GetAxis("Jump"), 0.f);
  EXPECT_EQ(Input::GetAxis("Jump"), 0.f);
  // Two reads give one error, so code that polls a wrong name each frame doesn't flood the log.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].type, LogType::Error);
}
