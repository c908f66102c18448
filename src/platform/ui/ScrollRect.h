#pragma once
// A scroll view: the content rectangle moves inside the viewport rectangle (this object's own
// when no viewport is set). Normalised positions run from 0 (content's left or bottom edge at
// the viewport's) to 1 (right or top edge at the viewport's); setting one moves the content's
// anchoredPosition. A set outside 0..1 is kept as given (no elastic spring-back pulls it in); a pointer drag keeps the
// content inside the viewport and does not move content that fits inside it. Positions are measured on the current
// screen (Screen.h).
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"

class ScrollRect : public Component, public PointerHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;

  float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
  float verticalNormalizedPosition() const { return NormalizedPosition(1); }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }

  // The viewport, or this object's own rectangle when none is set.
  RectTransform* viewRect() const;

  bool handlesDrag() const override { return true; }
  void OnBeginDrag(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;

 private:
  // Both rectangles in canvas units; false without a content or viewport.
  bool Bounds(Rect& contentRect, Rect& viewportRect) const;
  float NormalizedPosition(int axis) const;
  void SetNormalizedPosition(float v, int axis);
  Vector2 contentStart_{0};
};

// Where an object inside scroll views can be seen and pressed: the intersection of the viewports
// of the active scroll views above it, in screen pixels. False when no scroll view is above it.
bool ScrollViewClip(const GameObject& go, Vector2 screenSize, Rect& clip);
