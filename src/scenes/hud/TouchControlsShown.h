#pragma once
// Shows the HUD's on-screen joystick and buttons once a finger has touched the screen, or always
// when the player asked for them (the stored "Touch_Controls" = 1). Until then their images are
// switched off, so on a desktop without touch they neither show nor take presses.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class TouchControlsShown : public Behaviour {
 public:
  std::vector<Ref<GameObject>> controls;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  void Show(bool shown);
  bool asked_ = false;
  bool shown_ = true;
};
