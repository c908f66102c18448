#include "frontend/ViewCulling.h"

#include <algorithm>
#include <cmath>

BoundingSphere BoundsOf(const std::vector<Vector3>& positions) {
  if (positions.empty()) return {};
  Vector3 low = positions.front(), high = positions.front();
  for (const Vector3& p : positions) {
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  BoundingSphere s{(low + high) * 0.5f, 0};
  for (const Vector3& p : positions) s.radius = std::max(s.radius, glm::distance(p, s.centre));
  return s;
}

namespace {
// The most a matrix stretches any direction, at most: its longest column.
float LargestScale(const Matrix4x4& m) {
  return std::max({glm::length(Vector3(m[0])), glm::length(Vector3(m[1])), glm::length(Vector3(m[2]))});
}

BoundingSphere Placed(const BoundingSphere& s, const Matrix4x4& m) {
  return {Vector3(m * Vector4(s.centre, 1)), s.radius * LargestScale(m)};
}
}  // namespace

BoundingSphere DrawnBounds(const BoundingSphere& local, const Matrix4x4& model, const Matrix4x4* bones,
                           int boneCount) {
  if (!bones || boneCount <= 0) return Placed(local, model);
  // A skinned vertex is a weighted mean of its bones' copies, so it lies inside the sphere that
  // holds all of them.
  Vector3 mean(0);
  for (int i = 0; i < boneCount; ++i) mean += Vector3(bones[i] * Vector4(local.centre, 1));
  mean /= static_cast<float>(boneCount);
  BoundingSphere bent{mean, 0};
  for (int i = 0; i < boneCount; ++i) {
    const BoundingSphere copy = Placed(local, bones[i]);
    bent.radius = std::max(bent.radius, glm::distance(copy.centre, mean) + copy.radius);
  }
  return Placed(bent, model);
}

bool OutsideView(const Matrix4x4& viewProj, const BoundingSphere& sphere) {
  // The six clip planes, each a row of the projection added to or taken from the fourth.
  const Matrix4x4 m = glm::transpose(viewProj);
  const Vector4 planes[6] = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
  for (const Vector4& plane : planes) {
    const float length = glm::length(Vector3(plane));
    if (length <= 0) continue;
    if ((glm::dot(Vector3(plane), sphere.centre) + plane.w) / length < -sphere.radius) return true;
  }
  return false;
}
