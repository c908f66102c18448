#pragma once
// Path tweens of a rigid body: from where the body is when the delay ends, through every point
// of `path` in turn, ending exactly on the last one (teleported there at the end, so OnComplete
// sees it in place). Mid-path the body is moved with MovePosition: a kinematic body travels there
// during the next physics step, pushing what it meets. The path is full 3D (no axis locked);
// `resolution` is the number of samples per segment used to move at even speed (TweenPath.h).
// Linked to the body: a destroyed body ends the tween quietly.
#include <vector>

#include "platform/core/Math.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenPath.h"

class Rigidbody;

// Points in world space.
Tween DOPath(Rigidbody& body, std::vector<Vector3> path, float duration, PathType type = PathType::Linear,
             int resolution = 10);
// Points in the space of the body's parent (world space for a body without a parent), read
// through the parent's pose at every update, so the path moves with the parent.
Tween DOLocalPath(Rigidbody& body, std::vector<Vector3> path, float duration, PathType type = PathType::Linear,
                  int resolution = 10);
