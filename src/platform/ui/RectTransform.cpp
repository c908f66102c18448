/*
 * Computes rectangles afresh on each call by climbing the tree: CanvasRect asks ContainerRect for
 * the parent's rectangle, which calls CanvasRect on the ancestor, until a canvas or the top of the
 * tree supplies the full size. All of this is in canvas units; ScreenRect multiplies the result by
 * the canvas' scale factor, and rect() keeps the size but puts the origin at the pivot.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"

namespace {

// The parent rectangle of an object, in the canvas units of `canvas`.
Rect ContainerRect(const Transform& t, Vector2 screenSize, const Canvas* canvas) {
  Vector2 full = canvas ? canvas->CanvasSizeFor(screenSize) : screenSize;
  for (const Transform* p = t.parent(); p; p = p->parent()) {
    const GameObject& obj = p->gameObject();
    if (obj.GetComponent<Canvas>()) return {0, 0, full.x, full.y};
    // Ancestors without a RectTransform are stepped over, so a plain grouping object does not
    // affect layout.
    if (auto* rt = obj.GetComponent<RectTransform>()) return rt->CanvasRect(screenSize);
  }
  return {0, 0, full.x, full.y};
}

}  // namespace

Rect RectTransform::rect(Vector2 screenSize) const {
  Rect r = CanvasRect(screenSize);
  return {-pivot.x * r.width, -pivot.y * r.height, r.width, r.height};
}

Rect RectTransform::rect() const { return rect(EventSystem::current().screenSize()); }

Rect RectTransform::CanvasRect(Vector2 screenSize) const {
  const Canvas* canvas = GetComponentInParent<Canvas>();
  if (GetComponent<Canvas>()) {
    Vector2 full = canvas->CanvasSizeFor(screenSize);
    return {0, 0, full.x, full.y};
  }
  Rect parent = ContainerRect(transform(), screenSize, canvas);
  Vector2 span = anchorMax - anchorMin;
  Vector2 size = span * parent.size() + sizeDelta;
  // In a 1920x1080 parent at 0,0, with anchors and pivot at 0.5, size 100x100 and anchoredPosition
  // (10, 0), the reference is (960, 540) and the lower-left corner (920, 490).
  Vector2 reference = parent.min() + parent.size() * (anchorMin + span * pivot);
  Vector2 lowerLeft = reference + anchoredPosition - size * pivot;
  return {lowerLeft.x, lowerLeft.y, size.x, size.y};
}

float RectTransform::ScaleFactor(Vector2 screenSize) const {
  const Canvas* canvas = GetComponentInParent<Canvas>();
  return canvas ? canvas->ScaleFactorFor(screenSize) : 1.f;
}

Rect RectTransform::ScreenRect(Vector2 screenSize) const {
  Rect r = CanvasRect(screenSize);
  float s = ScaleFactor(screenSize);
  return {r.x * s, r.y * s, r.width * s, r.height * s};
}

Rect RectTransform::ScreenRect() const { return ScreenRect(EventSystem::current().screenSize()); }

Rect ScreenRectOf(const GameObject& obj, Vector2 screenSize) {
  for (const Transform* t = &obj.transform(); t; t = t->parent())
    if (auto* rt = t->gameObject().GetComponent<RectTransform>()) return rt->ScreenRect(screenSize);
  return {0, 0, screenSize.x, screenSize.y};
}
