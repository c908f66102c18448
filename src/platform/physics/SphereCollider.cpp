/*
 * Stores a local centre and radius, and builds a Bullet sphere from them; both setters trigger a
 * rebuild.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/physics/internal/PhysicsWorld.h"

void SphereCollider::SetCenter(const Vector3& c) {
  center_ = c;
  Rebuild();
}

void SphereCollider::SetRadius(float r) {
  radius_ = r;
  Rebuild();
}

std::unique_ptr<ColliderShape> SphereCollider::BuildShape(const Vector3& lossyScale) const {
  // Mirrored axes count by size: radius 0.5 at scale (-3, 1, 2) gives 1.5.
  Vector3 s = glm::abs(lossyScale);
  float r = std::abs(radius_) * std::max({s.x, s.y, s.z});
  return MakeColliderShape(std::make_unique<btSphereShape>(r), center_, lossyScale);
}
