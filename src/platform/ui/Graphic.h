#pragma once
// The base of every drawn UI widget (Image, Text). A graphic is drawn while its component is
// enabled and its object active in the hierarchy, in the canvas' drawing order (see EventSystem).
// With raycastTarget it also catches pointer presses, so the widget under it never sees them.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class Canvas;
class RectTransform;

class Graphic : public Component {
 public:
  Color color = Color::white();  // a = alpha, 0 transparent .. 1 opaque
  bool raycastTarget = true;

  // The nearest canvas among this object and its parents; nullptr outside any canvas.
  Canvas* canvas() const;
  // This object's rectangle transform; nullptr when it has none (it then covers nothing).
  RectTransform* rectTransform() const;
};
