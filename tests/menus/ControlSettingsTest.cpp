// The desktop settings as stored: safe fallbacks for hand-edited values, a round trip through
// the store, rebinding that swaps instead of doubling a key, what Apply hands on, and the
// controls page waiting for a key.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/PrefKeys.h"
#include "menus/ControlSettings.h"
#include "menus/ControlsPanel.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

TEST(ControlSettingsTest, NonsenseSensitivitiesReadAsSafeValues) {
  const struct {
    float stored;
    float expected;
  } cases[] = {{-5, 1},
               {0, 1},
               {std::numeric_limits<float>::quiet_NaN(), 1},
               {std::numeric_limits<float>::infinity(), 1},
               {0.01f, 0.2f},
               {100, 3},
               {1.5f, 1.5f}};
  for (const auto& c : cases) {
    Engine engine;
    PlayerPrefs::SetFloat(PrefKeys::MouseSensitivity, c.stored);
    EXPECT_FLOAT_EQ(ControlSettings::Load().mouseSensitivity, c.expected) << c.stored;
  }
}

// Nothing is written before Load, so the test counts on a new Engine beginning with an empty
// preference store. Vsync is the one switch here whose absent key must read as true, so a plain
// zero default would break it.
TEST(ControlSettingsTest, AbsentKeysReadAsTheDefaultsWithVsyncOn) {
  Engine engine;
  const ControlSettings s = ControlSettings::Load();
  EXPECT_FLOAT_EQ(s.mouseSensitivity, 1);
  EXPECT_TRUE(s.vsync);
  EXPECT_FALSE(s.fullscreen);
  EXPECT_FALSE(s.invertLook);
  EXPECT_EQ(s.keys, KeyBindings{});
}

// Fallback works at two levels. A stored code that cannot be bound resets its own action: Escape
// for jump gives Space, yet run keeps K. A clash resets the whole set: with jump on W, run loses
// its valid K and returns to LeftShift.
TEST(ControlSettingsTest, BadOrSharedStoredKeysFallBack) {
  const struct {
    int jump;
    int run;
    KeyCode expectedJump;
    KeyCode expectedRun;
  } cases[] = {
      {static_cast<int>(KeyCode::J), static_cast<int>(KeyCode::K), KeyCode::J, KeyCode::K},
      {static_cast<int>(KeyCode::Escape), static_cast<int>(KeyCode::K), KeyCode::Space, KeyCode::K},
      {-3, 9999, KeyCode::Space, KeyCode::LeftShift},
      {static_cast<int>(KeyCode::Mouse0), static_cast<int>(KeyCode::K), KeyCode::Space, KeyCode::K},
      // W is forward's: two actions on one key put every key back to its default.
      {static_cast<int>(KeyCode::W), static_cast<int>(KeyCode::K), KeyCode::Space, KeyCode::LeftShift},
  };
  for (const auto& c : cases) {
    Engine engine;
    PlayerPrefs::SetInt("Key_Jump", c.jump);
    PlayerPrefs::SetInt("Key_Run", c.run);
    const ControlSettings s = ControlSettings::Load();
    EXPECT_EQ(s.Key(KeyAction::Jump), c.expectedJump) << c.jump << " " << c.run;
    EXPECT_EQ(s.Key(KeyAction::Run), c.expectedRun) << c.jump << " " << c.run;
  }
}

// Bind changes just the settings object, so no Engine is needed. Jump takes W and hands its old
// Space to Forward, which keeps the keys distinct. A refused key returns false and leaves the
// binding as it was.
TEST(ControlSettingsTest, BindingATakenKeySwapsAndEscIsRefused) {
  ControlSettings s;
  EXPECT_TRUE(s.Bind(KeyAction::Jump, KeyCode::W));
  EXPECT_EQ(s.Key(KeyAction::Jump), KeyCode::W);
  EXPECT_EQ(s.Key(KeyAction::Forward), KeyCode::Space);
  EXPECT_FALSE(s.Bind(KeyAction::Run, KeyCode::Escape));
  EXPECT_EQ(s.Key(KeyAction::Run), KeyCode::LeftShift);
}

TEST(ControlSettingsTest, SavedSettingsLoadBackAndApplyReachesInputAndScreen) {
  Engine engine;
  ControlSettings s;
  // Sensitivity, look, fullscreen and vsync all differ from their defaults, so a field that Save
  // or Load dropped would show up below.
  s.mouseSensitivity = 2;
  s.invertLook = true;
  s.fullscreen = true;
  s.vsync = false;
  s.touchControls = true;
  s.Bind(KeyAction::Jump, KeyCode::J);
  s.Save();
  const ControlSettings back = ControlSettings::Load();
  EXPECT_FLOAT_EQ(back.mouseSensitivity, 2);
  EXPECT_TRUE(back.invertLook && back.fullscreen && !back.vsync && back.touchControls);
  EXPECT_EQ(back.keys, s.keys);
  // The type table has to agree with how the values are stored: the sensitivity as a float, key
  // codes as ints.
  EXPECT_EQ(PrefKeys::TypeOf(PrefKeys::MouseSensitivity), PrefKeys::Type::Float);
  EXPECT_EQ(PrefKeys::TypeOf("Key_Jump"), PrefKeys::Type::Int);

  // Apply runs on the loaded copy, so the checks below cover the path from the store to Screen and
  // Input.
  back.Apply();
  EXPECT_TRUE(Screen::fullScreen());
  EXPECT_FALSE(Screen::vSync());
  EXPECT_EQ(Input::bindings().jump, KeyCode::J);
  auto mouse = std::make_shared<ScriptedInput>();
  Input::AddSource(mouse);
  mouse->SetAxis("Mouse X", 0.5f, AxisKind::Analog);
  mouse->SetAxis("Mouse Y", 0.25f, AxisKind::Analog);
  // The frame lets Input read the source. Sensitivity 2 turns 0.5 into 1, and 0.25 into 0.5, which
  // the inverted look then negates.
  engine.Step(1.0 / 60);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse X"), 1.f);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse Y"), -0.5f);  // inverted
}

}  // namespace

namespace {
// The controls page waits for a key: the next one pressed is stored for the action; giving up the
// wait (the way back) keeps the old key.
TEST(ControlsPanelTest, TheNextKeyIsBoundAndGivingUpKeepsTheOldOne) {
  Engine engine;
  auto keys = std::make_shared<ScriptedInput>();
  Input::AddSource(keys);
  auto& page = GameObject::Create("Controls").AddComponent<ControlsPanel>();
  engine.Step(1.0 / 60);
  page.Rebind(KeyAction::Jump);
  // The tap is consumed in the next frame, and by its end the new key must be both in the store
  // and in Input's live bindings.
  keys->Tap(KeyCode::J);
  engine.Step(1.0 / 60);
  EXPECT_EQ(PlayerPrefs::GetInt("Key_Jump"), static_cast<int>(KeyCode::J));
  EXPECT_EQ(Input::bindings().jump, KeyCode::J);
  EXPECT_FALSE(page.CancelRebind()) << "nothing was waiting";
  page.Rebind(KeyAction::Run);
  EXPECT_TRUE(page.CancelRebind());
  // K arrives after the wait was given up, so it must not reach Run.
  keys->Tap(KeyCode::K);
  engine.Step(1.0 / 60);
  EXPECT_EQ(page.settings().Key(KeyAction::Run), KeyCode::LeftShift);
}
}  // namespace
