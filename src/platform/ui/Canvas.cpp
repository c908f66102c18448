/*
 * Blends the width and height ratios in log space into pixels per canvas unit.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

float Canvas::ScaleFactorFor(Vector2 screenSize) const {
  float scale = scaleFactor;
  if (scaleMode == ScaleMode::ScaleWithScreenSize && referenceResolution.x > 0 && referenceResolution.y > 0 &&
      screenSize.x > 0 && screenSize.y > 0) {
    float logWidth = std::log2(screenSize.x / referenceResolution.x);
    float logHeight = std::log2(screenSize.y / referenceResolution.y);
    float match = Mathf::Clamp01(matchWidthOrHeight);
    // At match 0.5, a 3840x1080 screen on a 1920x1080 reference gives 2^0.5, about 1.41.
    scale = std::exp2(logWidth + (logHeight - logWidth) * match);
  }
  // The floor keeps CanvasSizeFor from dividing by zero.
  return scale > 1e-6f ? scale : 1e-6f;
}
