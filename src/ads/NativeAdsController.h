#pragma once
// A view hook: enabling its object shows the MREC view, disabling it hides it, both unless the
// player is ad-free. With no facade it does nothing.
#include "platform/core/Behaviour.h"

class NativeAdsController : public Behaviour {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};
