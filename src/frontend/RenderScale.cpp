/*
 * Computes the scene image's size from the screen's size and the scale factors. The longer
 * overload does the arithmetic from its arguments alone; the shorter one reads the engine's
 * current values and passes them on.
 */
#include "frontend/RenderScale.h"

#include <algorithm>
#include <cmath>

#include "platform/render/RenderPipeline.h"
#include "platform/render/ScalableBufferManager.h"

PixelSize SceneImageSize(PixelSize screen, float renderScale, float widthFactor, float heightFactor,
                         bool dynamicResolution) {
  float scale = std::clamp(renderScale, 0.1f, 2.f);
  float fx = dynamicResolution ? std::clamp(widthFactor, 0.f, 1.f) : 1.f;
  float fy = dynamicResolution ? std::clamp(heightFactor, 0.f, 1.f) : 1.f;
  auto side = [](int pixels, float f) {
    // A factor of 0 is allowed, so the result is held at 1 pixel. For example, 1920 x 1080 at
    // scale 0.5 and width factor 0.8 gives 768 x 540.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(pixels) * f)));
  };
  return {side(screen.width, scale * fx), side(screen.height, scale * fy)};
}

PixelSize SceneImageSize(PixelSize screen, bool dynamicResolution) {
  return SceneImageSize(screen, RenderPipeline::renderScale(), ScalableBufferManager::widthScaleFactor(),
                        ScalableBufferManager::heightScaleFactor(), dynamicResolution);
}
