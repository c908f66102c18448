#pragma once
// Vectors, rotations and the small numeric helpers the game uses, on glm.
// Axes: +X right, +Y up, +Z forward, so the ground plane is XZ and a positive yaw turns right
// (clockwise seen from above). The renderer maps this onto OpenGL's view space.
// Angles the game passes around are in degrees; glm works in radians internally.
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}
  bool operator==(const Color&) const = default;
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
};

namespace Vec3 {
inline constexpr Vector3 zero{0, 0, 0};
inline constexpr Vector3 one{1, 1, 1};
inline constexpr Vector3 up{0, 1, 0};
inline constexpr Vector3 down{0, -1, 0};
inline constexpr Vector3 forward{0, 0, 1};
inline constexpr Vector3 back{0, 0, -1};
inline constexpr Vector3 right{1, 0, 0};
inline constexpr Vector3 left{-1, 0, 0};

inline float Magnitude(const Vector3& v) { return glm::length(v); }
inline float Distance(const Vector3& a, const Vector3& b) { return glm::distance(a, b); }
// Zero stays zero instead of becoming NaN.
inline Vector3 Normalized(const Vector3& v) {
  float m = glm::length(v);
  return m > 1e-5f ? v / m : Vector3(0);
}
inline Vector3 ClampMagnitude(const Vector3& v, float max) {
  float m = glm::length(v);
  return m > max && m > 0 ? v * (max / m) : v;
}
inline Vector3 ProjectOnPlane(const Vector3& v, const Vector3& normal) {
  return v - normal * glm::dot(v, normal) / std::max(glm::dot(normal, normal), 1e-12f);
}
inline Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * std::clamp(t, 0.f, 1.f); }
inline Vector3 MoveTowards(const Vector3& from, const Vector3& to, float maxStep) {
  Vector3 d = to - from;
  float m = glm::length(d);
  return m <= maxStep || m == 0 ? to : from + d / m * maxStep;
}
}  // namespace Vec3

namespace Quat {
inline const Quaternion identity{1, 0, 0, 0};
// Rotation from Euler angles in degrees, applied Z, then X, then Y (yaw last), as scene data
// gives them.
inline Quaternion Euler(float x, float y, float z) {
  return glm::angleAxis(glm::radians(y), Vector3(0, 1, 0)) * glm::angleAxis(glm::radians(x), Vector3(1, 0, 0)) *
         glm::angleAxis(glm::radians(z), Vector3(0, 0, 1));
}
inline Quaternion Euler(const Vector3& e) { return Euler(e.x, e.y, e.z); }
inline Quaternion AngleAxis(float degrees, const Vector3& axis) {
  return glm::angleAxis(glm::radians(degrees), Vec3::Normalized(axis));
}
// Rotation whose forward (+Z) looks along `dir` with `up` as near to up as it can be; a zero or
// vertical direction falls back to a safe answer instead of NaN.
Quaternion LookRotation(const Vector3& dir, const Vector3& up = Vec3::up);
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
float Angle(const Quaternion& a, const Quaternion& b);  // degrees
// Euler angles in degrees, in the same convention as Euler(); each in [0, 360).
Vector3 EulerAngles(const Quaternion& q);
}  // namespace Quat

namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.f;
inline constexpr float Rad2Deg = 180.f / PI;
inline float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
inline float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}
// Shortest signed difference between two angles in degrees, in (-180, 180].
float DeltaAngle(float current, float target);
float LerpAngle(float a, float b, float t);
// 64-bit FNV-1a, for stable hashing of names in traces and seeds.
std::uint64_t Hash(const char* s);
}  // namespace Mathf
