#pragma once
// The tracking-consent service. This platform asks for no tracking consent, so it does nothing;
// its instance exists so that callers find it. The first live one is `Instance()`.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class AppTracking : public Behaviour {
 public:
  static Ref<AppTracking> _Instance;
  static AppTracking* Instance() { return _Instance.get(); }

  // Kept for scenes that set them; consent is never asked here.
  float DelayInTracking = 9;
  bool Manual = false;

  void ShowTracking() {}

 protected:
  void Awake() override;
};
