#pragma once
// `--press LIST`: presses named buttons in the window as a player would, through the event system
// at the middle of the button, each once it is on screen and its game time has come, in order.
// For screenshots of what a press opens (the ads test panel's listing, the mediation debugger).
#include <vector>

#include "app/ButtonPress.h"
#include "platform/core/Behaviour.h"

class ButtonPresser : public Behaviour {
 public:
  std::vector<ButtonPress> presses;

 protected:
  void Update() override;
};

// On an object of its own that survives scene loads.
void StartButtonPresses(const std::vector<ButtonPress>& presses);
