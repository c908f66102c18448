/*
 * Ties a collider component to the physics world, taking a non-null `slot_` as the sign that it
 * has joined.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/internal/PhysicsWorld.h"

// Takes out a collider that is still joined before its memory goes.
Collider::~Collider() {
  if (slot_) world_->Leave(*this);
}

void Collider::OnEnable() { Engine::Current().Service<PhysicsWorld>().Join(*this); }

void Collider::OnDisable() {
  if (slot_) world_->Leave(*this);
}

void Collider::Rebuild() {
  // Outside the world nothing needs renewing; the next Join takes the current values.
  if (!slot_) return;
  world_->Leave(*this);
  world_->Join(*this);
}

void Collider::SetIsTrigger(bool on) {
  if (isTrigger_ == on) return;
  isTrigger_ = on;
  Rebuild();
}

Rigidbody* Collider::attachedRigidbody() const { return slot_ && slot_->body ? slot_->body->rigidbody : nullptr; }

Bounds Collider::bounds() const {
  // A joined collider can still lack a shape, as with an empty mesh.
  if (!slot_ || !slot_->shape) return {transform().position(), Vec3::zero};
  btVector3 lo, hi;
  slot_->shape->shape->getAabb(WorldTransformOf(*slot_), lo, hi);
  return Bounds::FromMinMax(FromBt(lo), FromBt(hi));
}
