#pragma once
// The player's choices for the keyboard and the look. Movement keys drive "Horizontal" and
// "Vertical" (the arrow keys always do too); the jump and run keys stand for Space and LeftShift,
// the keys the game reads, which then only count through them. Look options scale "Mouse X" and
// "Mouse Y" from every source, and invertY turns "Mouse Y" round.
#include "platform/input/KeyCode.h"

struct KeyBindings {
  KeyCode forward = KeyCode::W;
  KeyCode back = KeyCode::S;
  KeyCode left = KeyCode::A;
  KeyCode right = KeyCode::D;
  KeyCode jump = KeyCode::Space;
  KeyCode run = KeyCode::LeftShift;
  bool operator==(const KeyBindings&) const = default;
};

struct LookOptions {
  float scale = 1;
  bool invertY = false;
};
