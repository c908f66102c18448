/*
 * Each show restarts the fade from peakAlpha; hiding early kills the tween, so its completion
 * cannot hide a later show.
 */
#include "scenes/hud/HudFlash.h"

#include "platform/tween/GraphicTweens.h"
#include "platform/ui/Image.h"

void HudFlash::OnEnable() {
  auto* image = GetComponent<Image>();
  if (!image) return;
  image->color.a = peakAlpha;
  fade_ = DOFade(*image, 0, duration).OnComplete([this] { gameObject().SetActive(false); });
}

void HudFlash::OnDisable() { fade_.Kill(); }
