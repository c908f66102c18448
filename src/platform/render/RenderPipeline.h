#pragma once
// Settings of the render pipeline of the current engine. renderScale sizes the 3D image against
// the screen (0.1 .. 2, clamped; the UI is always drawn at full size). useSRPBatcher is the
// shader-batching switch; the window may batch either way, it only reports the setting.
class RenderPipeline {
 public:
  static float renderScale();
  static void SetRenderScale(float scale);
  static bool useSRPBatcher();
  static void SetUseSRPBatcher(bool on);
};
