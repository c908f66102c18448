#pragma once
// Marks an object for the HUD navigation overlay: the radar shows a marker for it while the
// component is enabled and its object active. `icon` names the marker's sprite; `color` tints it.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

class HudNavigationElement : public Behaviour {
 public:
  std::string icon = "marker";
  Color color = Color::white();
  bool showInRadar = true;
  bool showIndicator = true;  // an arrow at the screen edge while the object is off screen
};
