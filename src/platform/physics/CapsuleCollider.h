#pragma once
// A capsule collider: `height` is the full length including both caps, along the local axis
// `direction` (0 = X, 1 = Y, 2 = Z); a height below twice the radius gives a sphere. The radius
// scales by the larger of the two other axes of the lossy scale, the height by the axis itself.
#include "platform/physics/Collider.h"

class CapsuleCollider final : public Collider {
 public:
  enum Direction { X = 0, Y = 1, Z = 2 };

  CapsuleCollider() = default;
  CapsuleCollider(float radius, float height, const Vector3& center = Vec3::zero, int direction = Y)
      : center_(center), radius_(radius), height_(height), direction_(direction) {}

  const Vector3& center() const { return center_; }
  void SetCenter(const Vector3& c);
  float radius() const { return radius_; }
  void SetRadius(float r);
  float height() const { return height_; }
  void SetHeight(float h);
  int direction() const { return direction_; }
  void SetDirection(int axis);  // out-of-range values mean Y

 private:
  std::unique_ptr<ColliderShape> BuildShape(const Vector3& lossyScale) const override;
  Vector3 center_{0};
  float radius_ = 0.5f;
  float height_ = 2.f;
  int direction_ = Y;
};
