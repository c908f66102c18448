#pragma once
// How much of an object and everything under it is drawn: opacity 1 whole, 0 not at all, and in
// between a fixed screen-door pattern drops that share of its pixels, so it fades without being
// sorted or blended (the orbit camera fades the player's monkey out when it comes too close).
// Presentation only: nothing but drawing reads it.
#include "platform/core/Component.h"

class SeeThrough : public Component {
 public:
  float opacity = 1;  // 0..1
};
