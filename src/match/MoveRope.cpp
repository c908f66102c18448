/*
 * Accumulates the offset without wrapping: speed 2 adds 0.5 in a quarter second.
 */
#include "match/MoveRope.h"

#include "platform/core/Time.h"

void MoveRope::Update() {
  v.y += Time::deltaTime() * speed;
  if (mat) mat->SetMainTextureOffset(v);
}
