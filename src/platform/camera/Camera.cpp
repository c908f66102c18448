/*
 * Finds the main camera and converts between world points and screen pixels. Both conversions rest
 * on HalfView, so they undo each other while the pose, the field of view and the Screen size stay
 * the same.
 */
#include "platform/camera/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Screen.h"

Camera* Camera::main() {
  for (Camera* c : FindObjectsOfType<Camera>())
    if (c->enabled() && c->CompareTag("MainCamera")) return c;
  return nullptr;
}

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }
float Camera::aspect() const {
  return static_cast<float>(pixelWidth()) / static_cast<float>(std::max(pixelHeight(), 1));
}

namespace {
// Half extents of the view at one unit of depth.
Vector2 HalfView(const Camera& cam) {
  // At 60 degrees halfY is tan(30), about 0.577; a 1920 x 1080 screen then gives a half width of
  // about 1.026.
  float halfY = std::tan(glm::radians(cam.fieldOfView) * 0.5f);
  return {halfY * cam.aspect(), halfY};
}
}  // namespace

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  Vector3 local = transform().InverseTransformDirection(world - transform().position());
  float depth = local.z;
  // Keeps x and y finite for a point level with the camera; the returned z is still the true
  // depth.
  float safe = std::abs(depth) > 1e-6f ? depth : 1e-6f;
  Vector2 half = HalfView(*this);
  float nx = local.x / (safe * half.x);  // -1..1 across the view
  float ny = local.y / (safe * half.y);
  return {(nx * 0.5f + 0.5f) * static_cast<float>(pixelWidth()), (ny * 0.5f + 0.5f) * static_cast<float>(pixelHeight()),
          depth};
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
  Vector2 half = HalfView(*this);
  float nx = screen.x / static_cast<float>(pixelWidth()) * 2 - 1;
  float ny = screen.y / static_cast<float>(pixelHeight()) * 2 - 1;
  // Depth 1, because HalfView is measured at one unit of depth.
  Vector3 local(nx * half.x, ny * half.y, 1);
  return {transform().position(), Vec3::Normalized(transform().TransformDirection(local))};
}
