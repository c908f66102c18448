/*
 * Sets the cursor lock anew in every LateUpdate from InPlay, which first rules out stopped time,
 * disabled controls, dialogs and full-screen ads, then checks who owns the top back action.
 */
#include "scenes/hud/MouseLookGate.h"

#include <algorithm>

#include "platform/ads/AdNetwork.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/input/Cursor.h"
#include "platform/input/Input.h"
#include "platform/ui/BackAction.h"
#include "platform/ui/EventSystem.h"

bool MouseLookGate::InPlay() const {
  if (Time::timeScale() <= 0 || !Input::playerControlsEnabled() || Dialogs::current() || AdNetwork::FullScreenShowing()) return false;
  const BackAction* top = EventSystem::current().TopBack();
  if (!top) return false;
  const GameObject* owner = &top->gameObject();
  // Owners are compared by identity, so an empty inPlay list never locks the cursor.
  return std::any_of(inPlay.begin(), inPlay.end(), [owner](const Ref<GameObject>& o) { return o.get() == owner; });
}

void MouseLookGate::LateUpdate() { Cursor::SetLockState(InPlay() ? CursorLockMode::Locked : CursorLockMode::None); }

// LateUpdate stops running once this is disabled, so a lock left on would stay.
void MouseLookGate::OnDisable() { Cursor::SetLockState(CursorLockMode::None); }
