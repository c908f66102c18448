/*
 * Runs a callback from a tween; no start step is needed because both end values are captured at
 * creation.
 */
#include "platform/tween/DOVirtual.h"

#include <cmath>

#include "platform/tween/TweenSystem.h"

namespace DOVirtual {

Tween Float(float from, float to, float duration, std::function<void(float)> onValue) {
  return TweenSystem::Current().Start(duration, nullptr,
                                      [from, to, onValue](float e) { onValue(e >= 1 ? to : from + (to - from) * e); });
}

Tween Int(int from, int to, float duration, std::function<void(int)> onValue) {
  return TweenSystem::Current().Start(duration, nullptr, [from, to, onValue](float e) {
    // Subtracting in double avoids int overflow between far-apart ends. From 300 to 600, e = 0.25
    // gives 375.
    double span = static_cast<double>(to) - from;
    onValue(e >= 1 ? to : static_cast<int>(std::lround(from + span * e)));
  });
}

}  // namespace DOVirtual
