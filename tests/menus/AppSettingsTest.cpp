/*
 * AppSettings is checked through its effects on the render scale, the buffer scales and the
 * camera's dynamic-resolution flag. Its constructor argument selects a development build, without
 * which it must leave all three alone. The render-scale tests set the screen size before creating
 * the component and read the scale without stepping a frame, while the dynamic tests step frames
 * of chosen length.
 */
#include <gtest/gtest.h>

#include "game/PrefKeys.h"
#include "menus/AppSettings.h"
#include "platform/camera/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/ScalableBufferManager.h"

namespace {

struct AppSettingsTest : ::testing::Test {
  Engine engine;
  Camera* camera = nullptr;
  void SetUp() override {
    GameObject& cam = GameObject::Create("Main Camera");
    cam.tag = "MainCamera";
    camera = &cam.AddComponent<Camera>();
  }
  AppSettings& Make(bool development) { return GameObject::Create("Settings").AddComponent<AppSettings>(development); }
};

// The scale is 1280 divided by the width, held between 0.1 and 1: 2560 gives 0.5, 20000 would give
// 0.064 and is raised to 0.1, and 1080 stays at 1.
TEST_F(AppSettingsTest, LowQualityCapsTheRenderWidthAt1280) {
  const struct {
    int screenWidth;
    float scale;
  } cases[] = {{1080, 1.0f}, {1280, 1.0f}, {2560, 0.5f}, {20000, 0.1f}};
  for (auto c : cases) {
    Engine fresh;
    Screen::SetResolution(c.screenWidth, 720, false);
    GameObject::Create("Settings").AddComponent<AppSettings>(true);
    EXPECT_FLOAT_EQ(RenderPipeline::renderScale(), c.scale) << c.screenWidth;
  }
}

// A development build would halve the scale at this width. The camera flag is set to true because
// switching it off would be the visible change.
TEST_F(AppSettingsTest, AReleaseBuildChangesNothing) {
  Screen::SetResolution(2560, 1440, false);
  const float before = RenderPipeline::renderScale();
  auto& s = Make(false);
  s.variableResolution = true;
  camera->allowDynamicResolution = true;
  engine.RunFor(0.5);
  EXPECT_FLOAT_EQ(RenderPipeline::renderScale(), before);
  EXPECT_TRUE(camera->allowDynamicResolution);
  EXPECT_FLOAT_EQ(ScalableBufferManager::widthScaleFactor(), 1);
}

// Uses 2560 again, a width that low quality would scale to 0.5.
TEST_F(AppSettingsTest, MidAndHighKeepTheRenderScale) {
  PlayerPrefs::SetInt(PrefKeys::GraphicsSetting, 1);
  Screen::SetResolution(2560, 1440, false);
  const float before = RenderPipeline::renderScale();
  Make(true);
  EXPECT_FLOAT_EQ(RenderPipeline::renderScale(), before);
}

// Bias 0 shrinks the width alone, 1 the height alone, and 0.5 shrinks both by the full amount.
// Going from 1 to 0.5 takes five slow frames, so the eight also show that the scale stops there.
TEST_F(AppSettingsTest, SlowFramesShrinkTheBuffersSplitByAxisBias) {
  const struct { float bias, width, height; } cases[] = {{0, 0.5f, 1}, {1, 1, 0.5f}, {0.5f, 0.5f, 0.5f}};
  for (auto c : cases) {
    auto& s = Make(true);
    s.variableResolution = true;
    s.axisBias = c.bias;
    for (int i = 0; i < 8; ++i) engine.Step(0.05);  // slower than 1/30 s: 0.1 down per frame to 0.5
    EXPECT_FLOAT_EQ(s.currentDynamicScale, 0.5f);
    EXPECT_NEAR(ScalableBufferManager::widthScaleFactor(), c.width, 1e-5f) << "bias " << c.bias;
    EXPECT_NEAR(ScalableBufferManager::heightScaleFactor(), c.height, 1e-5f) << "bias " << c.bias;
    EXPECT_TRUE(camera->allowDynamicResolution);
    engine.Step(0.01);  // a fast frame climbs back by 0.1
    EXPECT_NEAR(s.currentDynamicScale, 0.6f, 1e-5f);
    // The next case adds its own AppSettings, and two of them would both drive the same buffers
    // and camera.
    Object::Destroy(s.gameObject());
    engine.Step(0.01);
  }
}

// The flag is set again before each step, so clearing it once at the start would not pass.
TEST_F(AppSettingsTest, WithVariableResolutionOffTheCameraIsForbiddenEveryFrame) {
  Make(true);
  for (int i = 0; i < 3; ++i) {
    camera->allowDynamicResolution = true;
    engine.Step(1.0 / 60);
    EXPECT_FALSE(camera->allowDynamicResolution);
  }
}

}  // namespace
