/*
 * Rewrites the card's body from `rules` and the current controls on every enable, so keys rebound
 * or a touch made since the last showing are picked up.
 */
#include "scenes/hud/ControlsCard.h"

#include "menus/ControlSettings.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"

std::string ControlsCard::ControlsText() {
  if (Input::touchUsed()) return "Joystick: move   Drag: look";
  const KeyBindings& k = Input::bindings();
  return "Mouse: look   " + KeyName(k.forward) + " " + KeyName(k.left) + " " + KeyName(k.back) + " " +
         KeyName(k.right) + ": move\n" + KeyName(k.run) + ": run   " + KeyName(k.jump) + ": jump";
}

void ControlsCard::OnEnable() {
  if (body) body->text = rules + "\n" + ControlsText();
}
