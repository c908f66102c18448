#pragma once
// The tour's first card ends with the controls, each time it shows: on a desktop the keys as
// bound now and the mouse ("Mouse: look   W A S D: move ..."), after a touch the on-screen
// controls. The card's own text comes first; pausing is the HUD's own button (and Esc).
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class Text;

class ControlsCard : public Behaviour {
 public:
  Ref<Text> body;
  std::string rules;  // the card's own text

  // The controls' lines as the card shows them now.
  static std::string ControlsText();

 protected:
  void OnEnable() override;
};
