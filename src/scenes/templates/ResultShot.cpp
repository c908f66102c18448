#include "scenes/templates/ResultShot.h"

#include "match/GameController.h"
#include "platform/camera/FramingCamera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/ui/RectTransform.h"
#include "player/TPMovementRB.h"

namespace {
constexpr const char* kFullScreenAd = "AdOverlay";  // what the ad presenter covers the screen with
}  // namespace

void ResultShot::LateUpdate() {
  if (!camera) return;
  const GameObject* card = nullptr;
  for (const Ref<GameObject>& c : cards)
    if (c && c->activeInHierarchy()) card = c.get();
  GameController* game = GameController::instance.get();
  TPMovementRB* player = game ? game->player.get() : nullptr;
  // A full-screen ad the result asked for goes first: the swing is for the player to see.
  const bool live = card && player && Engine::Current().presenting() && !GameObject::Find(kFullScreenAd);
  if (live) {
    camera->Follow = player->transform();
    const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    const Rect r = ScreenRectOf(*card, screen);
    // The middle of what the card leaves free to its right.
    camera->screenX = (1 + (r.x + r.width) / screen.x) * 0.5f;
  }
  GameObject& shot = camera->gameObject();
  if (shot.activeSelf() != live) shot.SetActive(live);
}
