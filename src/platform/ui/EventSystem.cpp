#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace {

void CollectGraphics(const GameObject& obj, const GameObject& canvasRoot, std::vector<Graphic*>& out) {
  if (!obj.activeInHierarchy()) return;
  if (&obj != &canvasRoot && obj.GetComponent<Canvas>()) return;  // drawn in its own turn
  for (Graphic* g : obj.GetComponents<Graphic>())
    if (g->enabled()) out.push_back(g);
  for (Transform* child : obj.transform().children()) CollectGraphics(child->gameObject(), canvasRoot, out);
}

PointerHandler* AsHandler(Component* c) { return c ? dynamic_cast<PointerHandler*>(c) : nullptr; }

}  // namespace

EventSystem& EventSystem::current() { return Engine::Current().Service<EventSystem>(); }

Vector2 EventSystem::screenSize() const {
  return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

std::vector<Graphic*> EventSystem::GraphicsInDrawOrder() const {
  std::vector<Canvas*> canvases = FindObjectsOfType<Canvas>();
  std::erase_if(canvases, [](Canvas* c) { return !c->enabled(); });
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  std::vector<Graphic*> out;
  for (Canvas* c : canvases) CollectGraphics(c->gameObject(), c->gameObject(), out);
  return out;
}

Graphic* EventSystem::Raycast(Vector2 position) const {
  std::vector<Graphic*> drawn = GraphicsInDrawOrder();
  for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
    Graphic* g = *it;
    if (!g->raycastTarget) continue;
    if (RectTransform* rt = g->rectTransform(); rt && rt->ScreenRect(screenSize()).Contains(position)) return g;
  }
  return nullptr;
}

Component* EventSystem::HandlerAt(Vector2 position, Role role) const {
  Graphic* hit = Raycast(position);
  if (!hit) return nullptr;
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
    if (eligibleForClick_ && HandlerAt(position, Role::Press) == press_.get()) p->OnPointerClick(Event(position));
  }
  if (PointerHandler* d = AsHandler(drag_.get()); d && dragging_) d->OnEndDrag(Event(position));
  press_ = nullptr;
  drag_ = nullptr;
  dragging_ = false;
}
