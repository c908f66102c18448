#pragma once
// Where a UI object sits inside its parent's rectangle:
// anchors are fractions of the parent rectangle (0,0 lower-left, 1,1 upper-right); the pivot is
// a fraction of this rectangle; anchoredPosition moves the pivot away from the anchor reference
// point and sizeDelta is the size beyond the anchors' span, both in canvas units (y up).
// The parent rectangle is the nearest ancestor's RectTransform, or the whole canvas for an
// object that carries a Canvas or sits right under one. Transform scale and rotation are not
// applied to UI rectangles.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/Rect.h"

class RectTransform : public Component {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition{0, 0};
  Vector2 sizeDelta{100, 100};

  // Fixed anchors at one point: the rectangle is sizeDelta big.
  void SetAnchors(Vector2 anchor) { anchorMin = anchorMax = anchor; }
  // Stretch over the parent between the two anchors, with no offset.
  void Stretch(Vector2 min = {0, 0}, Vector2 max = {1, 1}) {
    anchorMin = min;
    anchorMax = max;
    anchoredPosition = {0, 0};
    sizeDelta = {0, 0};
  }

  // This rectangle relative to its own pivot, in canvas units. Without a
  // size, the current screen size (Screen.h) is used.
  Rect rect(Vector2 screenSize) const;
  Rect rect() const;
  // In canvas units from the canvas' lower-left corner.
  Rect CanvasRect(Vector2 screenSize) const;
  // In screen pixels from the screen's lower-left corner: what the window draws and the pointer
  // hits.
  Rect ScreenRect(Vector2 screenSize) const;
  Rect ScreenRect() const;
  // Screen pixels per canvas unit for this object (1 outside any canvas).
  float ScaleFactor(Vector2 screenSize) const;
};

// The screen rectangle of any UI object: its RectTransform's, or, for an object without one,
// its parent's (the whole screen at the top).
Rect ScreenRectOf(const GameObject& obj, Vector2 screenSize);
