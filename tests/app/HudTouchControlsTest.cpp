// The HUD's touch controls against the widgets drawn over them, on the real HUD at 1920 x 1080.
#include <gtest/gtest.h>

#include "frontend/TouchControls.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "scenes/hud/HudCanvas.h"

TEST(TouchControlsTest, AButtonDrawnOverTheLookAreaTakesThePress) {
  Engine engine;
  Screen::SetResolution(1920, 1080, false);
  HudRefs hud = BuildHudCanvas();
  hud.FadeImg->gameObject().SetActive(false);  // faded in
  hud.hudCanvas->SetActive(true);
  hud.runnerHint3->SetActive(true);  // a card whose OK button sits over the look area's right half
  TouchControls touch;
  touch.Refresh({1920, 1080});

  const Vector2 okButton{1470, 705}, openWorld{1500, 300};
  EXPECT_EQ(touch.ControlAt(okButton), TouchControls::Control::Look);
  EXPECT_FALSE(touch.OwnsPress(okButton));
  EXPECT_TRUE(touch.OwnsPress(openWorld));
  EventSystem::current().Click(okButton);
  EXPECT_FALSE(hud.runnerHint3->activeSelf());
}
