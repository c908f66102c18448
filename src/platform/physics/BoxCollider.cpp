/*
 * Turns a size and centre into a Bullet box, rebuilding on each change.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/physics/internal/PhysicsWorld.h"

void BoxCollider::SetCenter(const Vector3& c) {
  center_ = c;
  Rebuild();
}

void BoxCollider::SetSize(const Vector3& s) {
  size_ = s;
  Rebuild();
}

std::unique_ptr<ColliderShape> BoxCollider::BuildShape(const Vector3& lossyScale) const {
  // Bullet takes half extents, and abs handles mirroring scales: size 2 at scale -3 gives 3.
  Vector3 half = glm::abs(size_ * lossyScale) * 0.5f;
  return MakeColliderShape(std::make_unique<btBoxShape>(ToBt(half)), center_, lossyScale);
}
