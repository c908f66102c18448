/*
 * Turns the canvases and their object trees into one flat drawing order, then reads that order
 * from its end to find what is on top, both for back presses and for pointer hits. A pointer press
 * looks up two handlers from the graphic it hits, one for the press and one for dragging, and
 * keeps them until release. Later moves and the release go to those kept handlers, wherever the
 * pointer has travelled, so PointerDown has to come before PointerDrag and PointerUp, which
 * otherwise return at once.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/ui/BackAction.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace {

// The enabled components of type T under one canvas, in drawing order.
template <class T>
void CollectInDrawOrder(const GameObject& obj, const GameObject& canvasRoot, std::vector<T*>& out) {
  // Returning here also cuts off the whole subtree, whereas a disabled component is left out alone
  // and its children are still visited.
  if (!obj.activeInHierarchy()) return;
  // The root carries a Canvas itself, so without the comparison the walk would stop before
  // collecting anything.
  if (&obj != &canvasRoot && obj.GetComponent<Canvas>()) return;  // drawn in its own turn
  for (T* c : obj.GetComponents<T>())
    if (c->enabled()) out.push_back(c);
  for (Transform* child : obj.transform().children()) CollectInDrawOrder(child->gameObject(), canvasRoot, out);
}

template <class T>
std::vector<T*> InDrawOrder() {
  std::vector<Canvas*> canvases = FindObjectsOfType<Canvas>();
  std::erase_if(canvases, [](Canvas* c) { return !c->enabled(); });
  // The sort must be stable to keep the found order among equals: sorting orders 5, 0, 5 become 0,
  // first 5, second 5.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  std::vector<T*> out;
  for (Canvas* c : canvases) CollectInDrawOrder(c->gameObject(), c->gameObject(), out);
  return out;
}

PointerHandler* AsHandler(Component* c) { return c ? dynamic_cast<PointerHandler*>(c) : nullptr; }

}  // namespace

EventSystem& EventSystem::current() { return Engine::Current().Service<EventSystem>(); }

Vector2 EventSystem::screenSize() const {
  return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

std::vector<Graphic*> EventSystem::GraphicsInDrawOrder() const { return InDrawOrder<Graphic>(); }

bool EventSystem::Back() {
  BackAction* top = TopBack();
  if (!top) return false;
  top->onBack.Invoke();
  return true;
}

BackAction* EventSystem::TopBack() const {
  std::vector<BackAction*> actions = InDrawOrder<BackAction>();
  return actions.empty() ? nullptr : actions.back();
}

Graphic* EventSystem::Raycast(Vector2 position) const {
  std::vector<Graphic*> drawn = GraphicsInDrawOrder();
  for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
    Graphic* g = *it;
    if (!g->raycastTarget) continue;
    RectTransform* rt = g->rectTransform();
    if (!rt || !rt->ScreenRect(screenSize()).Contains(position)) continue;
    // Scrolled-out content is not drawn outside its viewport, so it cannot be pressed there.
    if (Rect clip; ScrollViewClip(g->gameObject(), screenSize(), clip) && !clip.Contains(position)) continue;
    return g;
  }
  return nullptr;
}

Component* EventSystem::HandlerAt(Vector2 position, Role role) const {
  Graphic* hit = Raycast(position);
  if (!hit) return nullptr;
  // The climb starts at the hit graphic's own object. If no ancestor handles the role the result
  // is null; graphics underneath are not tried.
  for (const Transform* t = &hit->transform(); t; t = t->parent())
    for (const auto& c : t->gameObject().components()) {
      PointerHandler* h = AsHandler(c.get());
      if (!h || c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
      if (role == Role::Press ? h->handlesPress() : h->handlesDrag()) return c.get();
    }
  return nullptr;
}

PointerEventData EventSystem::Event(Vector2 position) const { return {position, pressPosition_, screenSize()}; }

void EventSystem::PointerDown(Vector2 position) {
  // A second press without a release first ends the earlier one, so its handler still gets
  // OnPointerUp.
  if (down_) PointerUp(position);
  down_ = true;
  dragging_ = false;
  pressPosition_ = position;
  press_ = HandlerAt(position, Role::Press);
  drag_ = HandlerAt(position, Role::Drag);
  eligibleForClick_ = press_.get() != nullptr;
  if (PointerHandler* h = AsHandler(press_.get())) h->OnPointerDown(Event(position));
  if (PointerHandler* d = AsHandler(drag_.get()); d && d->dragsWithoutThreshold()) {
    dragging_ = true;
    d->OnBeginDrag(Event(position));
  }
}

void EventSystem::PointerDrag(Vector2 position) {
  if (!down_) return;
  PointerHandler* d = AsHandler(drag_.get());
  if (!d) return;
  if (!dragging_) {
    // Measured from where the press began, not from the last move. With a threshold of 10, a press
    // at (100, 100) moved to (106, 108) is exactly 10 away and starts the drag.
    if (glm::distance(position, pressPosition_) < pixelDragThreshold) return;
    dragging_ = true;
    // Another widget took the drag: the pressed one is released without a click.
    if (press_.get() != drag_.get()) {
      if (PointerHandler* p = AsHandler(press_.get())) p->OnPointerUp(Event(position));
      press_ = nullptr;
      eligibleForClick_ = false;
    }
    d->OnBeginDrag(Event(position));
  }
  d->OnDrag(Event(position));
}

void EventSystem::PointerUp(Vector2 position) {
  if (!down_) return;
  down_ = false;
  if (PointerHandler* p = AsHandler(press_.get())) {
    p->OnPointerUp(Event(position));
    // Compares handlers, not graphics, so releasing over another child graphic of the same widget
    // still clicks.
    if (eligibleForClick_ && HandlerAt(position, Role::Press) == press_.get()) p->OnPointerClick(Event(position));
  }
  if (PointerHandler* d = AsHandler(drag_.get()); d && dragging_) d->OnEndDrag(Event(position));
  press_ = nullptr;
  drag_ = nullptr;
  dragging_ = false;
}
