#pragma once
// The body of an ad that opens it: a press and a release on it, the pointer moving less than the
// event system's drag threshold (10 px) in between, opens it once. Dragging across an ad, which
// is how a touch player looks around, opens nothing, and an ad opens at most once for each time
// it is shown (each show builds a new area).
#include <functional>

#include "platform/core/Component.h"
#include "platform/ui/PointerHandler.h"

class AdClickArea : public Component, public PointerHandler {
 public:
  std::function<void()> clicked;

  bool handlesPress() const override { return true; }
  void OnPointerClick(const PointerEventData& e) override;
  bool opened() const { return opened_; }

 private:
  bool opened_ = false;
};
