/*
 * Keeps the value within its limits and turns the pointer's horizontal place on the slider's
 * rectangle into a fraction.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

float Slider::normalizedValue() const {
  float span = maxValue - minValue;
  return std::abs(span) < 1e-12f ? 0.f : Mathf::Clamp01((value_ - minValue) / span);
}

void Slider::Set(float v, bool notify) {
  // The limits may be given in reverse, but std::clamp needs the lower one first.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  float next = std::clamp(v, lo, hi);
  if (wholeNumbers) next = std::round(next);
  // Comparing after clamping and rounding spares listeners calls that change nothing.
  if (next == value_) return;
  value_ = next;
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::DragTo(const PointerEventData& e) {
  auto* rt = GetComponent<RectTransform>();
  if (!rt || !IsInteractable()) return;
  Rect r = rt->ScreenRect(e.screenSize);
  if (r.width <= 0) return;
  SetNormalizedValue((e.position.x - r.x) / r.width);
}
