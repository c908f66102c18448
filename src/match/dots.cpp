/*
 * Appends dots from a per-frame timer and restarts the row when the counter passes its limit.
 */
#include "match/dots.h"

#include "platform/core/Time.h"
#include "platform/ui/Text.h"

void dots::OnEnable() {
  if (t) t->text.clear();
  currentCount = 0;
}

void dots::Update() {
  currentTime += Time::deltaTime();
  if (currentTime > timeR) {
    // The overshoot is dropped and at most one dot is added per frame, so long frames stretch the
    // interval.
    currentTime = 0;
    ++currentCount;
    if (t) t->text += ".";
  }
  if (currentCount > count) {
    currentCount = 0;
    if (t) t->text.assign(1, '.');
  }
}
