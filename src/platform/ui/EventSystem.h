#pragma once
// The one pointer path of the UI, and the order in which the UI is drawn. One per engine
// (Engine::Service). The window feeds it the primary pointer (mouse or touch); tests and the
// headless autopilot call the same functions. Layout uses the screen size of Screen.h.
//
// Drawing order: active canvases by ascending sortingOrder (creation order breaks ties); inside
// a canvas, depth first in sibling order, a parent before its children. Graphics drawn later
// are on top. Only active objects with enabled graphics are drawn.
// A press at a position goes to the topmost drawn raycast-target graphic containing it; from
// there it bubbles up to the nearest enabled handler (PointerHandler.h). A non-interactable
// widget swallows it. Positions are screen pixels, origin lower-left.
// Back presses go to the way back the top-most shown screen, panel or popup registered.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerHandler.h"

class BackAction;
class Graphic;

class EventSystem {
 public:
  static EventSystem& current();

  // Screen::width() by Screen::height(), in pixels.
  Vector2 screenSize() const;
  float pixelDragThreshold = 10;  // pixels of movement before a press becomes a drag

  std::vector<Graphic*> GraphicsInDrawOrder() const;
  // The topmost raycast-target graphic at the position, or nullptr.
  Graphic* Raycast(Vector2 position) const;

  // The way back (Esc, a controller's Start or B): runs the top-most active BackAction
  // (BackAction.h); false when no screen, panel or popup has one.
  bool Back();
  // The way back that Back() would run now; null when none.
  BackAction* TopBack() const;

  void PointerDown(Vector2 position);
  void PointerDrag(Vector2 position);
  void PointerUp(Vector2 position);
  void Click(Vector2 position) {
    PointerDown(position);
    PointerUp(position);
  }
  bool isPointerDown() const { return down_; }

 private:
  enum class Role { Press, Drag };
  Component* HandlerAt(Vector2 position, Role role) const;
  PointerEventData Event(Vector2 position) const;

  Ref<Component> press_;
  Ref<Component> drag_;
  Vector2 pressPosition_{0};
  bool down_ = false;
  bool dragging_ = false;
  bool eligibleForClick_ = false;
};
