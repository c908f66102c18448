#pragma once
// Taps on world objects tagged "Item": the object vanishes with a collect effect (the templates
// are used in turn) and a random sound from the audio source on this object, and comes back after
// 0.9 s of game time (longer while the game is paused). Tagged objects carry a sphere collider
// whose centre places the effect.
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"

class AudioClip;
class Camera;

class ClickItem : public Behaviour {
 public:
  static constexpr float kRestoreDelay = 0.9f;  // seconds of game time

  Ref<Camera> camera;
  std::vector<Prefab> CollectedEffect;
  std::vector<std::shared_ptr<const AudioClip>> ItemSounds;
  int EffectCount = 0;

  Routine Countdown(Ref<GameObject> items, Ref<GameObject> destroyedEffect);

 protected:
  void Update() override;
};
