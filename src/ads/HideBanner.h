#pragma once
// A view hook: while the object it sits on is enabled the banner is hidden, and when it is
// disabled the banner is asked for again (subject to the facade's tests). Failures are dropped.
#include "platform/Behaviour.h"

class HideBanner : public Behaviour {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};
