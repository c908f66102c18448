/*
 * Turns radius, height and axis into a Bullet capsule, rebuilding on each change.
 */
#include "platform/physics/CapsuleCollider.h"

#include "platform/physics/internal/PhysicsWorld.h"

void CapsuleCollider::SetCenter(const Vector3& c) {
  center_ = c;
  Rebuild();
}

void CapsuleCollider::SetRadius(float r) {
  radius_ = r;
  Rebuild();
}

void CapsuleCollider::SetHeight(float h) {
  height_ = h;
  Rebuild();
}

void CapsuleCollider::SetDirection(int axis) {
  direction_ = axis >= X && axis <= Z ? axis : Y;
  Rebuild();
}

std::unique_ptr<ColliderShape> CapsuleCollider::BuildShape(const Vector3& lossyScale) const {
  Vector3 s = glm::abs(lossyScale);
  // Checked again because the constructor stores its direction unchecked, and the axis indexes `s`
  // below.
  int axis = direction_ >= X && direction_ <= Z ? direction_ : Y;
  // The two axes across the capsule: for Y (1) they are 2 and 0.
  float radial = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  // Radius 0.5 and height 2 at scale 1 leave a straight part of 1; height 0.8 leaves 0, a sphere.
  float r = std::abs(radius_) * radial;
  // Bullet's height is the straight part between the caps.
  float straight = std::max(0.f, std::abs(height_) * s[axis] - 2 * r);
  std::unique_ptr<btCollisionShape> shape;
  if (axis == X)
    shape = std::make_unique<btCapsuleShapeX>(r, straight);
  else if (axis == Z)
    shape = std::make_unique<btCapsuleShapeZ>(r, straight);
  else
    shape = std::make_unique<btCapsuleShape>(r, straight);
  return MakeColliderShape(std::move(shape), center_, lossyScale);
}
