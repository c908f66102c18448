/*
 * Reduces the reach to a triangle in the plane of the goal direction and the bend direction. The
 * goal distance is clamped to what the bones can form, and the law of cosines then places the
 * elbow.
 */
#include "platform/limbs/TwoBoneIK.h"

#include <algorithm>
#include <cmath>

namespace {
Vector3 AnyPerpendicular(const Vector3& dir) {
  // A cross product with a nearly parallel vector would vanish, so steep directions use the other
  // axis.
  Vector3 other = std::abs(dir.y) < 0.9f ? Vec3::up : Vec3::right;
  return Vec3::Normalized(glm::cross(dir, other));
}
}  // namespace

TwoBoneSolution SolveTwoBone(const Vector3& root, float upper, float lower, const Vector3& goal,
                             const Vector3& bendDirection) {
  upper = std::max(upper, 0.f);
  lower = std::max(lower, 0.f);
  const float reach = upper + lower;
  const float nearest = std::abs(upper - lower);
  Vector3 toGoal = goal - root;
  float dist = glm::length(toGoal);
  Vector3 dir = dist > 1e-6f ? toGoal / dist : Vec3::down;

  TwoBoneSolution out;
  const float slack = 1e-4f;
  out.reachable = dist <= reach + slack && dist >= nearest - slack;
  // Bones of 3 and 2 allow 1 to 5: a goal at 7 gives 5, one at 0.5 gives 1. The tiny floor keeps
  // the division below from being by zero.
  float c = std::clamp(dist, std::max(nearest, 1e-6f), std::max(reach, 1e-6f));
  out.hand = root + dir * c;

  Vector3 pole = bendDirection - dir * glm::dot(bendDirection, dir);
  pole = glm::length(pole) > 1e-5f ? glm::normalize(pole) : AnyPerpendicular(dir);
  // Law of cosines for the angle at the root between the arm line and the upper bone.
  float cosA = upper > 0 ? (upper * upper + c * c - lower * lower) / (2 * upper * c) : 1.f;
  // Rounding could push the value past 1 and make the square root NaN. For bones 3 and 4 with c =
  // 5, cosA is 0.6 and sinA 0.8, so the elbow lies 1.8 along the arm and 2.4 to the side.
  cosA = std::clamp(cosA, -1.f, 1.f);
  float sinA = std::sqrt(1 - cosA * cosA);
  out.elbow = root + dir * (upper * cosA) + pole * (upper * sinA);
  return out;
}
