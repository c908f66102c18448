#include "platform/tween/Ease.h"

#include <cstdint>  // tweeny uses the fixed-width types without including them

#include <tweeny/tweeny.h>

namespace {
template <class Curve>
float Run(const Curve& curve, float p) {
  return curve.template run<float>(p, 0.f, 1.f);
}
}  // namespace

float EaseValue(Ease ease, float progress) {
  // The curves' own end points are not all exact in float (Expo stops at 0.999), so the ends are
  // pinned here: a finished tween lands exactly on its target.
  if (progress <= 0) return 0;
  if (progress >= 1) return 1;
  using E = tweeny::easing;
  const float p = progress;
  switch (ease) {
    case Ease::Linear:
      return Run(E::linear, p);
    case Ease::InSine:
      return Run(E::sinusoidalIn, p);
    case Ease::OutSine:
      return Run(E::sinusoidalOut, p);
    case Ease::InOutSine:
      return Run(E::sinusoidalInOut, p);
    case Ease::InQuad:
      return Run(E::quadraticIn, p);
    case Ease::OutQuad:
      return Run(E::quadraticOut, p);
    case Ease::InOutQuad:
      return Run(E::quadraticInOut, p);
    case Ease::InCubic:
      return Run(E::cubicIn, p);
    case Ease::OutCubic:
      return Run(E::cubicOut, p);
    case Ease::InOutCubic:
      return Run(E::cubicInOut, p);
    case Ease::InExpo:
      return Run(E::exponentialIn, p);
    case Ease::OutExpo:
      return Run(E::exponentialOut, p);
    case Ease::InOutExpo:
      return Run(E::exponentialInOut, p);
    case Ease::InBack:
      return Run(E::backIn, p);
    case Ease::OutBack:
      return Run(E::backOut, p);
    case Ease::InOutBack:
      return Run(E::backInOut, p);
    case Ease::InBounce:
      return Run(E::bounceIn, p);
    case Ease::OutBounce:
      return Run(E::bounceOut, p);
    case Ease::InOutBounce:
      return Run(E::bounceInOut, p);
    case Ease::InElastic:
      return Run(E::elasticIn, p);
    case Ease::OutElastic:
      return Run(E::elasticOut, p);
    case Ease::InOutElastic:
      return Run(E::elasticInOut, p);
  }
  return p;
}
