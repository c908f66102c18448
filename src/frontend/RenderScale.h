#pragma once
// The size of the 3D image for a screen: the screen times the pipeline's render scale (0.1..2),
// times the dynamic-resolution factors (0..1) when the camera allows them, never below 1 pixel.
// The UI is always drawn at the full screen size.
struct PixelSize {
  int width = 1, height = 1;
  bool operator==(const PixelSize&) const = default;
};

PixelSize SceneImageSize(PixelSize screen, float renderScale, float widthFactor, float heightFactor,
                         bool dynamicResolution);
// The same from the current engine's settings.
PixelSize SceneImageSize(PixelSize screen, bool dynamicResolution);
// `size` times `factor` (0..1) a side, never below 1 pixel.
PixelSize ScaledBy(PixelSize size, float factor);
