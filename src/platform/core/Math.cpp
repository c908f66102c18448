/*
 * Builds, compares and blends rotations on glm, and wraps angles in degrees. RotateTowards is
 * Angle plus a partial Slerp, EulerAngles undoes Quat::Euler, and LerpAngle moves along the short
 * way round that DeltaAngle finds.
 */
#include "platform/core/Math.h"

namespace Quat {
Quaternion LookRotation(const Vector3& dir, const Vector3& up) {
  Vector3 f = Vec3::Normalized(dir);
  if (f == Vector3(0)) return identity;
  Vector3 u = Vec3::Normalized(up);
  if (u == Vector3(0) || std::abs(glm::dot(f, u)) > 0.9999f) {
    // Looking straight along up: pick any perpendicular up so the basis stays orthonormal.
    u = std::abs(f.z) < 0.9f ? Vector3(0, 0, 1) : Vector3(1, 0, 0);
  }
  Vector3 r = glm::normalize(glm::cross(u, f));
  Vector3 u2 = glm::cross(f, r);
  glm::mat3 m(r, u2, f);
  return glm::normalize(glm::quat_cast(m));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return glm::normalize(glm::slerp(a, b, Mathf::Clamp01(t)));
}

float Angle(const Quaternion& a, const Quaternion& b) {
  // q and -q are the same rotation, hence abs; rounding may push the dot above 1, where acos gives
  // NaN.
  float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.f);
  return glm::degrees(2.f * std::acos(d));
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
  float angle = Angle(from, to);
  if (angle <= maxDegrees || angle == 0) return to;
  // A 90 degree gap with maxDegrees 30 gives t = 1/3.
  return Slerp(from, to, maxDegrees / angle);
}

Vector3 EulerAngles(const Quaternion& qIn) {
  // Inverse of Euler(): q = Ry * Rx * Rz.
  Quaternion q = glm::normalize(qIn);
  glm::mat3 m = glm::mat3_cast(q);
  // m[col][row]; forward column is m[2], up column m[1], right column m[0].
  float sx = -m[2][1];
  sx = std::clamp(sx, -1.f, 1.f);
  float x = std::asin(sx);
  float y, z;
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Pitch is close to 90 degrees up or down here, where yaw and roll turn about one axis; roll
    // is set to 0 and yaw takes the whole turn.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  auto wrap = [](float rad) {
    float d = glm::degrees(rad);
    d = std::fmod(d, 360.f);
    if (d < 0) d += 360.f;
    return d >= 360.f ? 0.f : d;
  };
  return {wrap(x), wrap(y), wrap(z)};
}
}  // namespace Quat

namespace Mathf {
float DeltaAngle(float current, float target) {
  // From 350 to 10: fmod gives -340, and adding 360 makes it 20.
  float d = std::fmod(target - current, 360.f);
  if (d > 180.f) d -= 360.f;
  if (d <= -180.f) d += 360.f;
  return d;
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

std::uint64_t Hash(const char* s) {
  std::uint64_t h = 1469598103934665603ull;
  // The cast keeps bytes above 127 from sign-extending, so the result does not depend on whether
  // char is signed.
  for (; *s; ++s) h = (h ^ static_cast<unsigned char>(*s)) * 1099511628211ull;
  return h;
}
}  // namespace Mathf
