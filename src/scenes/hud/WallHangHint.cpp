/*
 * Stamps the real time on each Update in which a controllable player hangs on a wall, and shows
 * the panel while that stamp is recent.
 */
#include "scenes/hud/WallHangHint.h"

#include "match/GameController.h"
#include "menus/ControlSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"
#include "player/TPMovementRB.h"

void WallHangHint::Update() {
  const TPMovementRB* player = GameController::instance ? GameController::instance->player.get() : nullptr;
  const float now = Time::realtimeSinceStartup();
  if (player && player->isControlable && Input::playerControlsEnabled() && player->WallHanging()) lastHang_ = now;
  // With 0.4, a hang last seen at 10.0 s shows until 10.4; the initial stamp of -1e9 keeps the
  // hint hidden before the first hang.
  const bool shown = now - lastHang_ <= lingerSeconds;
  if (text) text->text = KeyName(Input::bindings().jump) + ": jump off the wall";
  if (panel && panel->activeSelf() != shown) panel->SetActive(shown);
}
