#pragma once
// Dynamic resolution of the current engine: the 3D image of cameras that allow dynamic
// resolution is drawn at these fractions of its width and height (each clamped to 0 .. 1; the
// window never goes below one pixel). Both start at 1.
class ScalableBufferManager {
 public:
  static void ResizeBuffers(float widthScale, float heightScale);
  static float widthScaleFactor();
  static float heightScaleFactor();
};
