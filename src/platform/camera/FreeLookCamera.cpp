/*
 * Places the camera on the orbit its two axis values describe, then shortens the line from the
 * pivot when something solid is in the way. ClearPosition carries distance_ from call to call,
 * which lets it pull in at once but ease out.
 */
#include "platform/camera/FreeLookCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"

void OrbitAxis::Normalize() {
  float span = maxValue - minValue;
  // Neither fmod nor clamp would repair a NaN.
  if (!std::isfinite(value)) value = minValue;
  if (wrap && span > 0) {
    // In -180..180, 190 becomes fmod(370, 360) - 180 = -170. For -190 the remainder is -10, so a
    // span is added and the result is 170. The upper end itself wraps to -180.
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
  // A y of 0.75 is halfway from middle to top; the default rings then give height 3.5 and radius
  // 2.375.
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

Vector3 FreeLookCamera::ClearPosition(const Vector3& wanted) {
  Transform* pivot = LookAt.get();
  if (!pivot) pivot = Follow.get();
  if (!collideAgainst || !pivot) return wanted;
  Vector3 from = pivot->position();
  Vector3 line = wanted - from;
  float full = glm::length(line);
  if (full < 1e-5f) return wanted;
  // With nothing hit the full line is allowed, yet a longer line is still eased into, so a
  // widening orbit is also held to pullOutSpeed.
  float allowed = full;
  RaycastHit hit;
  if (Physics::Raycast(from, line, hit, full, collideAgainst, QueryTriggerInteraction::Ignore))
    allowed = std::max(hit.distance - collisionMargin, 0.f);
  // In at once, so the wall never shows from inside; out gently, so the view does not jump.
  if (distance_ < 0 || allowed <= distance_)
    distance_ = allowed;
  else
    distance_ = std::min(allowed, distance_ + pullOutSpeed * Time::deltaTime());
  // At speed 3 a 0.02 second frame lets the camera out by at most 0.06 units.
  return from + line * (distance_ / full);
}
