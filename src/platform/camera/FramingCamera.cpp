#include "platform/camera/FramingCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/camera/Camera.h"
#include "platform/camera/CameraRig.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"

namespace {
// Tried in this order round the target's front until one has a clear view.
constexpr float kSideOffsets[] = {0, 30, -30, 60, -60, 90, -90, 135, -135, 180};
constexpr float kNearest = 0.5f;  // units: the camera never pulls in closer to the aim point

// Measured from +Z toward +X, hence x before z: (1, 0, 0) gives 90.
float YawOf(const Vector3& v) { return std::atan2(v.x, v.z) * Mathf::Rad2Deg; }

Vector3 Along(float yaw, float radius, float height) {
  return Quat::AngleAxis(yaw, Vec3::up) * Vector3(0, 0, radius) + Vec3::up * height;
}
}  // namespace

void FramingCamera::OnEnable() {
  RigCamera::OnEnable();
  // The swing begins at the next DesiredPosition, so it reads the main camera's pose at that
  // moment.
  started_ = false;
}

Vector3 FramingCamera::Aim() const {
  const Transform* target = Follow.get();
  return target ? target->position() + Vec3::up * aimHeight : transform().position();
}

float FramingCamera::ClearDistance(const Vector3& aim, const Vector3& direction, float length) const {
  RaycastHit hit;
  if (collideAgainst && Physics::SphereCast(aim, collisionRadius, direction, hit, length + collisionMargin,
                                            collideAgainst, QueryTriggerInteraction::Ignore))
    return std::clamp(hit.distance - collisionMargin, kNearest, length);
  return length;
}

bool FramingCamera::PropsHide(const Vector3& aim, const Vector3& eye) const {
  const CameraRig& rig = CameraRig::Current();
  const Vector3 legs = aim + Vec3::up * (legHeight - aimHeight);
  return rig.SightBlocked(aim, eye) || rig.SightBlocked(legs, eye);
}

void FramingCamera::BeginSwing(const Vector3& aim) {
  started_ = true;
  elapsed_ = 0;
  const Camera* main = Camera::main();
  const Vector3 at = main ? main->transform().position() : transform().position();
  fromRotation_ = main ? main->transform().rotation() : transform().rotation();
  const Vector3 offset = at - aim;
  from_ = {YawOf(offset), glm::length(Vector2(offset.x, offset.z)), offset.y};

  const Transform* target = Follow.get();
  const float front = target ? YawOf(target->forward()) : from_.yaw;
  const float radius = distance * std::cos(pitch * Mathf::Deg2Rad),
              height = distance * std::sin(pitch * Mathf::Deg2Rad);
  // The first side, nearest the front, with the whole distance clear and nothing drawn in the
  // way; failing that, the one that leaves the camera farthest out, a clear sight first.
  float best = -1;
  for (float side : kSideOffsets) {
    const float yaw = front + side;
    const Vector3 direction = glm::normalize(Along(yaw, radius, height));
    const float clear = ClearDistance(aim, direction, distance);
    const bool seen = !collideAgainst || !PropsHide(aim, aim + direction * clear);
    const float score = clear + (seen ? distance : 0.f);
    if (score > best) {
      best = score;
      to_ = {yaw, radius, height};
    }
    if (seen && clear >= distance) break;
  }
}

float FramingCamera::Progress() const {
  // An easeSeconds of 0 or less puts the camera in place at once.
  const float t = easeSeconds > 0 ? Mathf::Clamp01(elapsed_ / easeSeconds) : 1;
  return t * t * (3 - 2 * t);
}

Vector3 FramingCamera::DesiredPosition() {
  const Vector3 aim = Aim();
  if (!started_)
    BeginSwing(aim);
  else
    elapsed_ += Time::unscaledDeltaTime();
  const float t = Progress();
  // DeltaAngle takes the short way round: from 170 to -170 is a turn of 20 degrees, not 340.
  const float yaw = from_.yaw + Mathf::DeltaAngle(from_.yaw, to_.yaw) * t;
  return aim + Along(yaw, Mathf::Lerp(from_.radius, to_.radius, t), Mathf::Lerp(from_.height, to_.height, t));
}

Quaternion FramingCamera::DesiredRotation(const Vector3& position) {
  const Vector3 toAim = Aim() - position;
  // At the aim point itself there is no direction to look in.
  if (glm::dot(toAim, toAim) < 1e-10f) return fromRotation_;
  // Turned away from the aim point so that it stands at screenX: a turn to the left moves what
  // the camera sees to the right.
  const Camera* main = Camera::main();
  const float aspect = main ? main->aspect() : 16.f / 9.f;
  const float halfWidth = std::tan(lens.fieldOfView * 0.5f * Mathf::Deg2Rad) * aspect;
  // With a 60 degree lens at 16:9 the half width is about 1.026, so screenX 0.75 gives atan(0.5 *
  // 1.026), a turn of about 27 degrees to the left.
  const float turn = std::atan((2 * Mathf::Clamp01(screenX) - 1) * halfWidth) * Mathf::Rad2Deg;
  const Quaternion framed = Quat::AngleAxis(-turn, Vec3::up) * Quat::LookRotation(toAim);
  return Quat::Slerp(fromRotation_, framed, Progress());
}

Vector3 FramingCamera::ClearPosition(const Vector3& wanted) {
  const Vector3 aim = Aim();
  const Vector3 line = wanted - aim;
  const float full = glm::length(line);
  if (full < 1e-5f) return wanted;
  // The min matters when the line is shorter than kNearest: at 0.4 a hit returns 0.5, which would
  // push the camera outward.
  return aim + line * (std::min(ClearDistance(aim, line / full, full), full) / full);
}
