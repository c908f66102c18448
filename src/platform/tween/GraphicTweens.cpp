/*
 * Starts a tween that writes only a graphic's alpha. The start value sits in a shared cell because
 * one lambda writes it when the delay ends and another reads it at every update.
 */
#include "platform/tween/GraphicTweens.h"

#include <memory>

#include "platform/core/Math.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Graphic.h"

Tween DOFade(Graphic& graphic, float endAlpha, float duration) {
  Graphic* target = &graphic;  // the link below stops the tween before the graphic can dangle
  auto from = std::make_shared<float>(graphic.color.a);
  endAlpha = Mathf::Clamp01(endAlpha);
  Tween t = TweenSystem::Current().Start(
      duration, [target, from] { *from = target->color.a; },
      [target, from, endAlpha](float e) { target->color.a = e >= 1 ? endAlpha : *from + (endAlpha - *from) * e; });
  return t.SetLink(graphic);
}
