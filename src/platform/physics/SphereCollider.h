#pragma once
// A sphere collider: `radius` in local units, scaled by the largest axis of the lossy scale;
// `center` relative to the object (see Collider.h).
#include "platform/physics/Collider.h"

class SphereCollider final : public Collider {
 public:
  SphereCollider() = default;
  explicit SphereCollider(float radius, const Vector3& center = Vec3::zero) : center_(center), radius_(radius) {}

  const Vector3& center() const { return center_; }
  void SetCenter(const Vector3& c);
  float radius() const { return radius_; }
  void SetRadius(float r);

 private:
  std::unique_ptr<ColliderShape> BuildShape(const Vector3& lossyScale) const override;
  Vector3 center_{0};
  float radius_ = 0.5f;
};
