#pragma once
// What a widget component implements to take part in the pointer path (see EventSystem).
// A press goes to the nearest enabled press handler at or above the graphic under the pointer;
// a drag to the nearest enabled drag handler there (a button inside a scroll view: the button
// takes the press, the scroll view the drag, and a drag cancels the click).
#include "platform/core/Math.h"

struct PointerEventData {
  Vector2 position{0};       // screen pixels, origin lower-left
  Vector2 pressPosition{0};  // where the press began
  Vector2 screenSize{0};
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

  virtual bool handlesPress() const { return false; }
  virtual void OnPointerDown(const PointerEventData& /*e*/) {}
  virtual void OnPointerUp(const PointerEventData& /*e*/) {}
  // Released over the same handler that was pressed, with no drag in between.
  virtual void OnPointerClick(const PointerEventData& /*e*/) {}

  virtual bool handlesDrag() const { return false; }
  // A drag handler that wants every move (a slider) starts dragging at once; others wait for
  // the pointer to move past the event system's drag threshold.
  virtual bool dragsWithoutThreshold() const { return false; }
  virtual void OnBeginDrag(const PointerEventData& /*e*/) {}
  virtual void OnDrag(const PointerEventData& /*e*/) {}
  virtual void OnEndDrag(const PointerEventData& /*e*/) {}
};
