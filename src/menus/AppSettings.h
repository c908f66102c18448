#pragma once
// Rendering cost control for development builds (Application::isDevelopmentBuild(): a build
// without NDEBUG, i.e. CMake's Debug type): caps the render width for the Low quality level and,
// with variableResolution, moves a dynamic resolution scale by 0.1 per frame to hold the target
// frame rate. In any other build it stays idle for its whole life.
// Render widths in pixels: _1440p 2560, _1080p 1920, _720p 1280, _Native the screen's.
// Frame budgets: _30 1/30 s, _60 1/60 s, _120 1/120 s.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class Camera;

class AppSettings : public Behaviour {
 public:
  enum class RenderRes { _Native = 0, _1440p = 1, _1080p = 2, _720p = 3 };
  enum class Framerate { _30 = 0, _60 = 1, _120 = 2 };

  static Ref<AppSettings> Instance;
  static Ref<Camera> MainCamera;

  RenderRes maxRenderSize = RenderRes::_720p;
  bool variableResolution = false;
  float axisBias = 0.5f;  // 0 shrinks only the width, 1 only the height
  float minScale = 0.5f;
  Framerate targetFramerate = Framerate::_30;
  float currentDynamicScale = 1.0f;

  // Tests choose the build kind; scenes take the running build's.
  explicit AppSettings(bool developmentBuild);
  AppSettings();

  void Initialize();
  void SetRenderScale();
  void ToggleSRPBatcher(bool enabled);

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool developmentBuild_;
  bool initialized_ = false;
};
