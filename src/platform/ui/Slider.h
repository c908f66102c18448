#pragma once
// A horizontal slider from minValue (left edge) to maxValue (right edge) of its rectangle.
// The value is clamped into the range (and rounded with wholeNumbers) whenever it is set; a set
// that changes the value calls onValueChanged with the new value. Change the range before the
// value: changing minValue or maxValue alone does not re-clamp it.
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

class Slider : public Selectable {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  UIEvent<float> onValueChanged;

  float value() const { return value_; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  // 0 at minValue, 1 at maxValue (0 when the range is empty).
  float normalizedValue() const;
  void SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * Mathf::Clamp01(t)); }

  bool handlesDrag() const override { return true; }
  bool dragsWithoutThreshold() const override { return true; }
  void OnPointerDown(const PointerEventData& e) override { DragTo(e); }
  void OnDrag(const PointerEventData& e) override { DragTo(e); }

 private:
  void Set(float v, bool notify);
  void DragTo(const PointerEventData& e);
  float value_ = 0;
};
