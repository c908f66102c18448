#pragma once
// A view hook for cut-scenes: while the banner type is None, enabling its object asks for the
// banner (which the facade then refuses) and disabling it hides the banner; with any other
// banner type, and for an ad-free player, it does nothing. With no facade it does nothing.
#include "platform/core/Behaviour.h"

class AddsCalling;

class TimelineAdsController : public Behaviour {
 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The facade, when the hook applies now.
  static AddsCalling* Applies();
};
