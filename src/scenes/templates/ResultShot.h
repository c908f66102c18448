#pragma once
// The result moment seen: while the win or the lose card shows, on frames that are shown, the
// framing camera swings round to face the player's monkey (cheering or slumping, MonkeyAnimation)
// and stands it in the middle of the part of the screen the card leaves free; a full-screen ad
// over the result is closed first. When the card goes, so does the shot. Presentation only: a
// headless run never turns the camera.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class FramingCamera;
class GameObject;

class ResultShot : public Behaviour {
 public:
  Ref<FramingCamera> camera;           // on an inactive object of its own
  std::vector<Ref<GameObject>> cards;  // the result cards, beside which the monkey is framed

 protected:
  void LateUpdate() override;
};
