#pragma once
// The root of a UI tree. The canvas covers the whole screen; its widgets are laid out in canvas
// units, which the scale factor turns into screen pixels. Canvases draw in ascending sortingOrder
// (creation order breaks ties); a later canvas is drawn on top and gets the pointer first.
// A canvas nested in another one is drawn in its own turn, not with its parent's tree.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class Canvas : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  int sortingOrder = 0;
  ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
  // ConstantPixelSize: canvas units per pixel is 1 / scaleFactor.
  float scaleFactor = 1;
  // ScaleWithScreenSize: the layout is authored for this resolution and scaled to the screen,
  // blending the width ratio (match 0) and the height ratio (match 1) in log space.
  Vector2 referenceResolution{1920, 1080};
  float matchWidthOrHeight = 0;

  // Screen pixels per canvas unit on a screen of this size (pixels); always > 0.
  float ScaleFactorFor(Vector2 screenSize) const;
  // The canvas' own extent in canvas units: the screen divided by the scale factor.
  Vector2 CanvasSizeFor(Vector2 screenSize) const { return screenSize / ScaleFactorFor(screenSize); }
};
