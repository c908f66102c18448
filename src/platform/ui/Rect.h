#pragma once
// An axis-aligned rectangle: x, y is its lower-left corner, y grows upwards. UI rectangles are in
// screen pixels with the origin at the bottom-left of the screen (as pointer positions are), or
// in canvas units when a function says so.
#include "platform/core/Math.h"

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  Vector2 min() const { return {x, y}; }
  Vector2 max() const { return {x + width, y + height}; }
  Vector2 size() const { return {width, height}; }
  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Edges included, so a press on the border of a button still hits it.
  bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  // The top edge measured from the top of a screen of the given height (for y-down drawing).
  float yFromTop(float screenHeight) const { return screenHeight - (y + height); }
  bool operator==(const Rect&) const = default;
};
