#pragma once
// A timed loading screen: ShowFakeLoading shows LoadingPanel for LoadingDelay seconds of real
// time (it runs while the game is paused). Each call starts its own wait, and the first wait to
// end hides the panel. The first live one is `Instance()`; a later copy does not replace it.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class FakeLoading : public Behaviour {
 public:
  static Ref<FakeLoading> _Instance;
  static FakeLoading* Instance() { return _Instance.get(); }

  Ref<GameObject> LoadingPanel;
  float LoadingDelay = 5;

  void ShowFakeLoading();

 protected:
  void Awake() override;

 private:
  Routine Fake_Loading();
};
