/*
 * Lowers the rendering resolution in two independent ways. SetRenderScale sets a pipeline scale
 * from maxRenderSize, while Update adjusts the dynamic buffer size frame by frame. Update does
 * nothing until Initialize has run and found a main camera, and Awake calls Initialize only when
 * the constructor's flag says so.
 */
#include "menus/AppSettings.h"

#include "game/PrefKeys.h"
#include "platform/camera/Camera.h"
#include "platform/core/Application.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/ScalableBufferManager.h"

// Both are filled by Initialize, so they stay empty in a build where it does not run.
Ref<AppSettings> AppSettings::Instance;
Ref<Camera> AppSettings::MainCamera;

namespace {
// 0 when the rate is none of the three, so the scale holds still.
float FrameBudget(AppSettings::Framerate rate) {
  switch (rate) {
    case AppSettings::Framerate::_30:
      return 1.f / 30.f;
    case AppSettings::Framerate::_60:
      return 1.f / 60.f;
    case AppSettings::Framerate::_120:
      return 1.f / 120.f;
  }
  return 0;
}

int RenderWidth(AppSettings::RenderRes size) {
  switch (size) {
    case AppSettings::RenderRes::_1440p:
      return 2560;
    case AppSettings::RenderRes::_1080p:
      return 1920;
    case AppSettings::RenderRes::_720p:
      return 1280;
    case AppSettings::RenderRes::_Native:
      break;
  }
  // _Native, or a value outside the enum, gives the screen's own width and therefore a scale of 1.
  return Screen::width();
}
}  // namespace

AppSettings::AppSettings(bool developmentBuild) : developmentBuild_(developmentBuild) {}
AppSettings::AppSettings() : AppSettings(Application::isDevelopmentBuild()) {}

void AppSettings::Awake() {
  if (developmentBuild_) Initialize();
}

void AppSettings::Initialize() {
  Instance = this;
  MainCamera = Camera::main();
  initialized_ = true;
  // Only a quality setting below 1 gets the 1280 pixel cap; for higher ones the render scale is
  // not touched here.
  if (PlayerPrefs::GetInt(PrefKeys::GraphicsSetting) < 1) {
    maxRenderSize = RenderRes::_720p;
    SetRenderScale();
  }
}

void AppSettings::SetRenderScale() {
  // Both widths become floats so the division keeps its fraction. 1280 on a 1920 screen gives
  // about 0.67; on a 1024 screen it gives 1.25, which the clamp cuts to 1, so the picture is never
  // rendered above screen size.
  const float scale = static_cast<float>(RenderWidth(maxRenderSize)) / static_cast<float>(Screen::width());
  RenderPipeline::SetRenderScale(Mathf::Clamp(scale, 0.1f, 1.0f));
}

void AppSettings::ToggleSRPBatcher(bool enabled) { RenderPipeline::SetUseSRPBatcher(enabled); }

void AppSettings::Update() {
  if (!initialized_ || !MainCamera) return;
  if (!variableResolution) {
    MainCamera->allowDynamicResolution = false;
    return;
  }
  MainCamera->allowDynamicResolution = true;
  const float budget = FrameBudget(targetFramerate);
  // Unscaled time is the real frame length, whatever the time scale. With a budget of 1/60 s, a 20
  // ms frame lowers the scale by 0.1 and a 10 ms frame raises it by 0.1.
  const float step = budget == 0 ? 0.f : (Time::unscaledDeltaTime() > budget ? -0.1f : 0.1f);
  currentDynamicScale = Mathf::Clamp(currentDynamicScale + step, minScale, 1.f);
  // axisBias splits the reduction between the axes. At scale 0.8 a bias of 0.5 gives 0.8 for both,
  // while 0.25 gives width 0.8 and height 0.9, because the height then takes only half of the
  // reduction.
  const float widthFactor = 1 + (currentDynamicScale - 1) * Mathf::Clamp(2 * (1 - axisBias), 0.f, 1.f);
  const float heightFactor = 1 + (currentDynamicScale - 1) * Mathf::Clamp(2 * axisBias, 0.f, 1.f);
  ScalableBufferManager::ResizeBuffers(widthFactor, heightFactor);
}
