#pragma once
// A box collider: `size` is the full edge length per axis in the object's local space, `center`
// its middle relative to the object; both scale with the transform (see Collider.h).
#include "platform/physics/Collider.h"

class BoxCollider final : public Collider {
 public:
  BoxCollider() = default;
  explicit BoxCollider(const Vector3& size, const Vector3& center = Vec3::zero) : center_(center), size_(size) {}

  const Vector3& center() const { return center_; }
  void SetCenter(const Vector3& c);
  const Vector3& size() const { return size_; }
  void SetSize(const Vector3& s);

 private:
  std::unique_ptr<ColliderShape> BuildShape(const Vector3& lossyScale) const override;
  Vector3 center_{0};
  Vector3 size_{1};
};
