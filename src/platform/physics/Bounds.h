/*
 * Stores a centre and full size and works out the corners on each call; points on a face are
 * inside, and touching boxes intersect.
 */
#pragma once
// An axis-aligned box in world space (a collider's bounds), in world units.
#include "platform/core/Math.h"

struct Bounds {
  Vector3 center{0};
  Vector3 size{0};

  Vector3 extents() const { return size * 0.5f; }
  Vector3 min() const { return center - extents(); }
  Vector3 max() const { return center + extents(); }
  bool Contains(const Vector3& p) const {
    return glm::all(glm::greaterThanEqual(p, min())) && glm::all(glm::lessThanEqual(p, max()));
  }
  bool Intersects(const Bounds& o) const {
    return glm::all(glm::lessThanEqual(min(), o.max())) && glm::all(glm::lessThanEqual(o.min(), max()));
  }
  // Needs lo <= hi on each axis: 1 and 5 give centre 3 and size 4.
  static Bounds FromMinMax(const Vector3& lo, const Vector3& hi) { return {(lo + hi) * 0.5f, hi - lo}; }
};
