#include "platform/camera/FreeLookCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/render/SeeThrough.h"

namespace {
// The lift over the shoulder stays within this rise per unit of distance behind the pivot (about
// 25 degrees), which keeps the pivot inside the view's lower half.
constexpr float kMaxLiftSlope = 0.47f;
}  // namespace

void OrbitAxis::Normalize() {
  float span = maxValue - minValue;
  if (!std::isfinite(value)) value = minValue;
  if (wrap && span > 0) {
    value = std::fmod(value - minValue, span);
    if (value < 0) value += span;
    value += minValue;
  } else {
    value = std::clamp(value, minValue, maxValue);
  }
}

Orbit FreeLookCamera::CurrentOrbit() const {
  float y = Mathf::Clamp01(yAxis.value);
  const Orbit& low = y < 0.5f ? orbits[Bottom] : orbits[Middle];
  const Orbit& high = y < 0.5f ? orbits[Middle] : orbits[Top];
  float t = y < 0.5f ? y * 2 : (y - 0.5f) * 2;
  return {Mathf::Lerp(low.height, high.height, t), Mathf::Lerp(low.radius, high.radius, t)};
}

Vector3 FreeLookCamera::DesiredPosition() {
  // The rig owns the axis ranges: whatever game code added, the values are put back in range.
  xAxis.Normalize();
  yAxis.Normalize();
  Transform* target = Follow.get();
  if (!target) return transform().position();
  Orbit o = CurrentOrbit();
  Vector3 offset = Quat::AngleAxis(xAxis.value, Vec3::up) * Vector3(0, o.height, -o.radius);
  return target->position() + offset;
}

float FreeLookCamera::ClearDistance(const Vector3& from, const Vector3& to) const {
  const Vector3 line = to - from;
  const float full = glm::length(line);
  RaycastHit hit;
  if (full > 1e-5f && Physics::SphereCast(from, collisionRadius, line, hit, full + collisionMargin, collideAgainst,
                                          QueryTriggerInteraction::Ignore))
    return std::clamp(hit.distance - collisionMargin, 0.f, full);
  return full;
}

void FreeLookCamera::FadeFollowed(float distance) {
  SeeThrough* see = Follow ? Follow->gameObject().GetComponent<SeeThrough>() : nullptr;
  if (!see) return;
  const float span = fadeFrom - fadeTo;
  see->opacity = span > 0 ? Mathf::Clamp01((distance - fadeTo) / span) : 1.f;
}

Vector3 FreeLookCamera::ClearPosition(const Vector3& wanted) {
  Transform* pivot = LookAt.get();
  if (!pivot) pivot = Follow.get();
  if (!collideAgainst || !pivot) return wanted;
  const Vector3 from = pivot->position();
  const float full = glm::length(wanted - from);
  if (full < 1e-5f) return wanted;
  // Squeezed into the body: the view rises over the shoulder, the more the nearer the wall, but
  // never so far that the pivot drops out of the view's middle (the aim does not follow it down).
  const float behind = ClearDistance(from, wanted);
  float lift = Mathf::Clamp01((bodyClearance - behind) / bodyClearance) * shoulderLift;
  if (lift > 0) lift = ClearDistance(from, from + Vec3::up * lift);
  const Vector3 line = wanted - from;
  auto along = [&](float up) { return ClearDistance(from + Vec3::up * up, wanted + Vec3::up * up); };
  float allowed = lift > 0 ? along(lift) : behind;
  if (lift > allowed * kMaxLiftSlope) {
    lift = allowed * kMaxLiftSlope;
    allowed = along(lift);
  }
  const Vector3 base = from + Vec3::up * lift;
  // In at once, so the wall never shows from inside; out gently, so the view does not jump.
  if (distance_ < 0 || allowed <= distance_)
    distance_ = allowed;
  else
    distance_ = std::min(allowed, distance_ + pullOutSpeed * Time::deltaTime());
  const Vector3 at = base + line * (distance_ / full);
  FadeFollowed(glm::distance(at, from));
  return at;
}
