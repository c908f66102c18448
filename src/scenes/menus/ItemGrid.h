#pragma once
// Lays the UI children of its object out in rows of `columns` cells, left to right and top to
// bottom from the top-left corner, in sibling order; runs every frame, so buttons added at run
// time (the shop's item copies) find their place before they are drawn. Canvas units.
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

class ItemGrid : public Behaviour {
 public:
  int columns = 3;
  Vector2 cellSize{200, 220};
  Vector2 spacing{24, 24};

  void Arrange();

 protected:
  void LateUpdate() override { Arrange(); }
};
