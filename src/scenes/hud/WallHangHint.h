#pragma once
// While the player's monkey hangs on a wall, a short line says how to get up: the jump key as
// bound now ("Space: jump off the wall"). It lingers lingerSeconds of real time after the hang
// ends, so a slide that catches and lets go does not make it flicker.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class GameObject;
class Text;

class WallHangHint : public Behaviour {
 public:
  Ref<GameObject> panel;
  Ref<Text> text;
  float lingerSeconds = 0.4f;

 protected:
  void Update() override;

 private:
  float lastHang_ = -1e9f;
};
