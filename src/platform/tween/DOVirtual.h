#pragma once
// Tweens of a plain number that hand each value to a callback, for values that live nowhere the
// runner can reach (a counter written into a text, say). The callback runs at every update after
// the delay, with the value of that moment, and last with exactly `to`.
//   DOVirtual::Int(300, 600, 2).SetDelay(1).SetUpdate(true)  // counts while the game is paused
#include <functional>

#include "platform/tween/Tween.h"

namespace DOVirtual {
Tween Float(float from, float to, float duration, std::function<void(float)> onValue);
// Values are rounded to the nearest integer (a plain cast would stop one short under most eases).
Tween Int(int from, int to, float duration, std::function<void(int)> onValue);
}  // namespace DOVirtual
