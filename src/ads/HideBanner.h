#pragma once
// A view hook: while the object it sits on is enabled the banner is hidden, and when it is
// disabled the banner is asked for again (subject to the facade's tests). Failures are dropped.
// While any such panel is up the facade holds every banner request back (AnyUp), so a banner
// asked for by a timer or another panel does not cover it either.
#include "platform/core/Behaviour.h"

class HideBanner : public Behaviour {
 public:
  static bool AnyUp();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool up_ = false;  // between OnEnable and OnDisable
};
