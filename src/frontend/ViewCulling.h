#pragma once
// Leaving out of the camera's pass the draws that lie wholly outside its view, so a renderer that
// runs the vertex work on the CPU spends none on them. Tests are conservative: a draw whose
// bounding sphere touches the view is kept, so what is left out would have drawn no pixel.
#include <vector>

#include "platform/core/Math.h"

struct BoundingSphere {
  Vector3 centre{0};
  float radius = 0;  // in the units of the space it is given in
};

// The sphere round the box of `positions` (mesh space); radius 0 round no points.
BoundingSphere BoundsOf(const std::vector<Vector3>& positions);

// Where a mesh's sphere `local` ends up drawn by `model`, and, when `boneCount` > 0, first bent by
// `bones` (each taking the rest pose to the current one): the sphere then holds every bone's
// copy of it, so it holds each vertex whatever its weights.
BoundingSphere DrawnBounds(const BoundingSphere& local, const Matrix4x4& model, const Matrix4x4* bones = nullptr,
                           int boneCount = 0);

// Whether `sphere` (world space) lies wholly outside the view of `viewProj` (a GL projection).
bool OutsideView(const Matrix4x4& viewProj, const BoundingSphere& sphere);
