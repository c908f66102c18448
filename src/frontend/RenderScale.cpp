/*
 * Works out pixel sizes for offscreen images: scales are clamped first, then multiplied, and each
 * side goes through Side once.
 */
#include "frontend/RenderScale.h"

#include <algorithm>
#include <cmath>

#include "platform/render/RenderPipeline.h"
#include "platform/render/ScalableBufferManager.h"

namespace {
// Rounds to the nearest pixel, and turns a zero result into 1.
int Side(int pixels, float f) { return std::max(1, static_cast<int>(std::lround(static_cast<float>(pixels) * f))); }
}  // namespace

PixelSize ScaledBy(PixelSize size, float factor) {
  const float f = std::clamp(factor, 0.f, 1.f);
  return {Side(size.width, f), Side(size.height, f)};
}

PixelSize SceneImageSize(PixelSize screen, float renderScale, float widthFactor, float heightFactor,
                         bool dynamicResolution) {
  float scale = std::clamp(renderScale, 0.1f, 2.f);
  float fx = dynamicResolution ? std::clamp(widthFactor, 0.f, 1.f) : 1.f;
  float fy = dynamicResolution ? std::clamp(heightFactor, 0.f, 1.f) : 1.f;
  // A side is rounded once, on the combined scale: 1920 x 1080 at scale 0.5 and factors 0.8 gives
  // 768 x 432.
  return {Side(screen.width, scale * fx), Side(screen.height, scale * fy)};
}

PixelSize SceneImageSize(PixelSize screen, bool dynamicResolution) {
  return SceneImageSize(screen, RenderPipeline::renderScale(), ScalableBufferManager::widthScaleFactor(),
                        ScalableBufferManager::heightScaleFactor(), dynamicResolution);
}
