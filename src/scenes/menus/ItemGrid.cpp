/*
 * Pins each child's top-left corner to the parent's and steps it by whole cells plus spacing.
 */
#include "scenes/menus/ItemGrid.h"

#include "platform/ui/RectTransform.h"

void ItemGrid::Arrange() {
  int i = 0;
  for (Transform* child : transform().children()) {
    auto* rect = child->gameObject().GetComponent<RectTransform>();
    if (!rect) continue;
    const int col = i % columns, row = i / columns;
    rect->SetAnchors({0, 1});
    rect->pivot = {0, 1};
    rect->sizeDelta = cellSize;
    // With the defaults, i = 4 gives column 1, row 1: (224, -244).
    rect->anchoredPosition = {col * (cellSize.x + spacing.x), -row * (cellSize.y + spacing.y)};
    ++i;
  }
}
