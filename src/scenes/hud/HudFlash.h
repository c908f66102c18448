#pragma once
// A HUD effect that flashes once each time its object is shown: the image on the object starts
// at peakAlpha and fades out over `duration` seconds of game time, then the object hides itself
// so the next show flashes again. It leaves the time scale alone, so a flash that ends under a
// result or pause panel does not wake the game. Units: seconds; alpha 0..1.
#include "platform/core/Behaviour.h"
#include "platform/tween/Tween.h"

class HudFlash : public Behaviour {
 public:
  float peakAlpha = 0.45f;
  float duration = 0.6f;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Tween fade_;
};
