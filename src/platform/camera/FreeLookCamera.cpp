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
  const Vector3 line = wanted - from;
  const float full = glm::length(line);
  if (full < 1e-5f) return wanted;
  // How far the camera may go back along the line from the pivot moved by `offset` (itself cut
  // short by what the sphere meets on the way there).
  struct Try {
    Vector3 offset;
    float allowed;
  };
  auto attempt = [&](const Vector3& toward) {
    const float reach = glm::length(toward);
    const Vector3 offset = reach > 1e-5f ? toward * (ClearDistance(from, from + toward) / reach) : Vec3::zero;
    return Try{offset, ClearDistance(from + offset, from + offset + line)};
  };
  // Squeezed into the body: the view moves over the right shoulder, over the head or over the
  // left shoulder, whichever leaves it farthest back, the more the nearer the wall; never so far
  // that the pivot leaves the middle of the view (the aim stays as it was, so the keys keep their
  // directions).
  Try best{Vec3::zero, ClearDistance(from, wanted)};
  const float need = Mathf::Clamp01((bodyClearance - best.allowed) / bodyClearance) * shoulderLift;
  if (need > 0) {
    const Vector3 back = Vec3::Normalized(Vector3(line.x, 0, line.z));
    const Vector3 right = back == Vec3::zero ? Vec3::right : -glm::cross(Vec3::up, back);
    for (const Vector3& side : {right, Vec3::up, -right}) {
      Try t = attempt(side * need);
      if (const float cap = t.allowed * kMaxLiftSlope; glm::length(t.offset) > cap) t = attempt(side * cap);
      if (t.allowed > best.allowed + 0.05f) best = t;
    }
  }
  // The shoulder it leans over changes gently, and never through anything: the move there is
  // swept from the pivot each frame.
  const float step = pullOutSpeed * Time::deltaTime();
  const Vector3 toward = best.offset - offset_;
  offset_ = glm::length(toward) <= step ? best.offset : offset_ + Vec3::Normalized(toward) * step;
  const Try used = attempt(offset_);
  offset_ = used.offset;
  const float allowed = used.allowed;
  // In at once, so the wall never shows from inside; out gently, so the view does not jump.
  if (distance_ < 0 || allowed <= distance_)
    distance_ = allowed;
  else
    distance_ = std::min(allowed, distance_ + pullOutSpeed * Time::deltaTime());
  const Vector3 at = from + offset_ + line * (distance_ / full);
  FadeFollowed(glm::distance(at, from));
  return at;
}
