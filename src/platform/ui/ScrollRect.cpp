/*
 * Scrolls by shifting the content's anchoredPosition and reads positions back from the laid-out
 * rectangles instead of storing them. OnBeginDrag records where the content was; each OnDrag
 * places it at that start plus the whole movement since the press, then clamps it through the
 * normalised position. ScrollViewClip intersects the enclosing viewports for the pointer hit test.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/EventSystem.h"

namespace {
Vector2 ScreenSize() { return EventSystem::current().screenSize(); }
}  // namespace

bool ScrollViewClip(const GameObject& go, Vector2 screenSize, Rect& clip) {
  bool any = false;
  // The climb starts at the parent, so a scroll view does not clip its own object.
  for (const Transform* t = go.transform().parent(); t; t = t->parent()) {
    const ScrollRect* scroll = t->gameObject().GetComponent<ScrollRect>();
    if (!scroll || !scroll->isActiveAndEnabled()) continue;
    const RectTransform* view = scroll->viewRect();
    if (!view) continue;
    Rect r = view->ScreenRect(screenSize);
    if (any) {
      const Vector2 lo = glm::max(clip.min(), r.min()), hi = glm::min(clip.max(), r.max());
      // Viewports that do not overlap give a size of zero, not a negative one.
      r = {lo.x, lo.y, std::max(0.f, hi.x - lo.x), std::max(0.f, hi.y - lo.y)};
    }
    clip = r;
    any = true;
  }
  return any;
}

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport.get()) return v;
  return GetComponent<RectTransform>();
}

bool ScrollRect::Bounds(Rect& contentRect, Rect& viewportRect) const {
  RectTransform* c = content.get();
  RectTransform* v = viewRect();
  if (!c || !v) return false;
  contentRect = c->CanvasRect(ScreenSize());
  viewportRect = v->CanvasRect(ScreenSize());
  return true;
}

float ScrollRect::NormalizedPosition(int axis) const {
  Rect cr, vr;
  if (!Bounds(cr, vr)) return 0;
  float hidden = cr.size()[axis] - vr.size()[axis];
  // Content that fits leaves no range to divide by, so the answer is only which side it lies on.
  if (hidden <= 0) return vr.min()[axis] > cr.min()[axis] ? 1.f : 0.f;
  return (vr.min()[axis] - cr.min()[axis]) / hidden;
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  Rect cr, vr;
  if (!Bounds(cr, vr)) return;
  float hidden = cr.size()[axis] - vr.size()[axis];
  float contentMin = vr.min()[axis] - value * hidden;
  // With a viewport from 0 to 400 and content 1000 wide starting at -150, 600 is hidden and the
  // position is 0.25. Setting 0.5 wants the content at -300, so anchoredPosition moves by -150.
  content->anchoredPosition[axis] += contentMin - cr.min()[axis];
}

void ScrollRect::OnBeginDrag(const PointerEventData& /*e*/) {
  if (RectTransform* c = content.get()) contentStart_ = c->anchoredPosition;
}

void ScrollRect::OnDrag(const PointerEventData& e) {
  RectTransform* c = content.get();
  if (!c || !isActiveAndEnabled()) return;
  Vector2 moved = (e.position - e.pressPosition) / c->ScaleFactor(e.screenSize);
  const bool axes[2] = {horizontal, vertical};
  Rect cr, vr;
  if (!Bounds(cr, vr)) return;
  for (int axis = 0; axis < 2; ++axis) {
    // Content that fits inside the viewport does not move on that axis.
    if (!axes[axis] || cr.size()[axis] <= vr.size()[axis]) continue;
    c->anchoredPosition[axis] = contentStart_[axis] + moved[axis];
    // This must follow the write above, since NormalizedPosition measures the content where that
    // write put it.
    SetNormalizedPosition(Mathf::Clamp01(NormalizedPosition(axis)), axis);
  }
}
