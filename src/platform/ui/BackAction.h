#pragma once
// A screen's, panel's or popup's way back: what Esc and a controller's Start or B do there. Put
// one on the UI object that is shown while that way back applies; it is registered while the
// object is active and the component enabled, and EventSystem::Back() runs the top-most one: the
// one latest in the UI's drawing order (EventSystem.h), so a popup goes before the panel under it
// and a panel before its screen. An action without listeners takes the back press and does
// nothing (a loading cover: nothing behind it may react).
#include "platform/core/Component.h"
#include "platform/ui/UIEvent.h"

class BackAction : public Component {
 public:
  UIEvent<> onBack;
};
