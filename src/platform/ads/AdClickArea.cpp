/*
 * Opens an ad once, on a release that strayed less than the drag threshold from its press.
 */
#include "platform/ads/AdClickArea.h"

#include "platform/ui/EventSystem.h"

void AdClickArea::OnPointerClick(const PointerEventData& e) {
  if (opened_ || !isActiveAndEnabled()) return;
  if (glm::distance(e.position, e.pressPosition) >= EventSystem::current().pixelDragThreshold) return;
  opened_ = true;
  if (clicked) clicked();
}
