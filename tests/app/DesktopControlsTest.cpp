// The desktop controls through the real keyboard and mouse path: SDL events into DesktopInput,
// on the controls page and on the orbit camera.
#include <gtest/gtest.h>

#include <memory>

#include "frontend/DesktopInput.h"
#include "menus/ControlsPanel.h"
#include "platform/camera/FreeLookCamera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"
#include "player/TPCamera.h"

namespace {
constexpr double kFrame = 1.0 / 60;

struct KeyboardPage {
  Engine engine;
  std::shared_ptr<DesktopInput> keyboard = std::make_shared<DesktopInput>();
  ControlsPanel* page = nullptr;
  Text* notice = nullptr;

  KeyboardPage() {
    Input::AddSource(keyboard);
    GameObject& go = GameObject::Create("Controls");
    page = &go.AddComponent<ControlsPanel>();
    notice = &GameObject::Create("Notice").AddComponent<Text>();
    page->notice = *notice;
    engine.Step(kFrame);
  }
  void Press(SDL_Keycode key) {
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
      SDL_Event e{};
      e.type = type;
      e.key.keysym.sym = key;
      keyboard->SetBindings(Input::bindings());  // as the window does every frame
      keyboard->HandleEvent(e, 720);
      engine.Step(kFrame);
    }
  }
  void Rebind(KeyAction action, SDL_Keycode key) {
    page->Rebind(action);
    Press(key);
  }
};

// A key an action held before can be bound again: the logical Space and LeftShift that a rebound
// jump or run key stands for must not hide the real keys from the wait.
TEST(RebindKeysTest, AMovedDefaultKeyCanBeBoundBack) {
  struct Case {
    KeyAction action;
    SDL_Keycode moved, back;
    KeyCode first, restored;
  };
  const Case cases[] = {
      {KeyAction::Jump, SDLK_j, SDLK_SPACE, KeyCode::J, KeyCode::Space},
      {KeyAction::Run, SDLK_k, SDLK_LSHIFT, KeyCode::K, KeyCode::LeftShift},
  };
  for (const Case& c : cases) {
    KeyboardPage p;
    p.Rebind(c.action, c.moved);
    EXPECT_EQ(p.page->settings().Key(c.action), c.first);
    p.Rebind(c.action, c.back);
    EXPECT_EQ(p.page->settings().Key(c.action), c.restored) << ActionName(c.action);
    EXPECT_EQ(Input::bindings().jump, KeyCode::Space);
    EXPECT_EQ(Input::bindings().run, KeyCode::LeftShift);
  }
}

TEST(RebindKeysTest, ATakenKeySaysWhichActionLostItAndResetPutsEveryKeyBack) {
  KeyboardPage p;
  p.Rebind(KeyAction::Jump, SDLK_w);  // Forward's key
  EXPECT_EQ(p.page->settings().Key(KeyAction::Jump), KeyCode::W);
  EXPECT_EQ(p.page->settings().Key(KeyAction::Forward), KeyCode::Space);
  EXPECT_EQ(p.notice->text, "W was Forward's key: Forward is now Space");
  p.Rebind(KeyAction::Run, SDLK_r);
  p.page->ResetKeys();
  EXPECT_EQ(p.page->settings().keys, KeyBindings{});
  EXPECT_EQ(Input::bindings(), KeyBindings{});
  EXPECT_EQ(p.notice->text, "Every key is back to its default");
  // The reset is stored: a fresh page shows it.
  EXPECT_EQ(ControlSettings::Load().keys, KeyBindings{});
}
}  // namespace

namespace {
// A mouse pixel turns the orbit camera as far at 20 frames a second as at 60: the camera scales
// the look axis by the frame's duration, the mouse's reading makes up for it.
TEST(MouseLookTest, APixelTurnsTheCameraAsFarAtAnyFrameRate) {
  auto turnFor = [](double frame) {
    Engine engine;
    auto mouse = std::make_shared<DesktopInput>();
    Input::AddSource(mouse);
    mouse->SetMouseLook(true);
    GameObject& orbit = GameObject::Create("orbit");
    auto& cam = orbit.AddComponent<FreeLookCamera>();
    orbit.AddComponent<TPCamera>().camSensitivity = 30;
    engine.Step(frame);
    const float before = cam.xAxis.value;
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.xrel = 100;
    mouse->HandleEvent(e, 720);
    engine.Step(frame);
    return cam.xAxis.value - before;
  };
  const float at60 = turnFor(1.0 / 60), at20 = turnFor(1.0 / 20);
  EXPECT_NEAR(at60, 25, 0.01f) << "a quarter of a degree a pixel";
  EXPECT_NEAR(at20, at60, 0.01f);
}
}  // namespace
