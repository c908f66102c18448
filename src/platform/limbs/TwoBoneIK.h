#pragma once
// The two-bone reach of an arm (or leg): a root joint, an upper bone of length `upper`, a joint
// (the elbow) and a lower bone of length `lower` ending at the hand. Lengths in units.
#include "platform/core/Math.h"

struct TwoBoneSolution {
  Vector3 elbow{0};
  Vector3 hand{0};
  // The goal lies within reach (between |upper - lower| and upper + lower from the root). When it
  // does not, the arm points straight at it, stretched to full length (or folded as far as the
  // bones allow when the goal is too near).
  bool reachable = false;
};

// Places the hand on `goal` when it can; the elbow bends toward `bendDirection` (a world
// direction; its part along the arm is ignored; any perpendicular is used when none is left).
TwoBoneSolution SolveTwoBone(const Vector3& root, float upper, float lower, const Vector3& goal,
                             const Vector3& bendDirection);
