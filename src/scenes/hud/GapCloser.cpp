/*
 * Applies the shift only when the gap's own active flag changes, since the offsets are relative
 * and would otherwise add up frame after frame.
 */
#include "scenes/hud/GapCloser.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

void GapCloser::LateUpdate() {
  const bool close = gap && !gap->activeSelf();
  if (close == closed_) return;
  closed_ = close;
  const float k = close ? 1.f : -1.f;
  if (card) card->sizeDelta.y -= k * height;
  for (const Ref<RectTransform>& r : above)
    if (r) r->anchoredPosition.y -= k * height * 0.5f;
  for (const Ref<RectTransform>& r : below)
    if (r) r->anchoredPosition.y += k * height * 0.5f;
}
