/*
 * Keeps a body's settings in the component and mirrors them into a Bullet body while it is in the
 * world. The link is slot_: PhysicsWorld sets it in Join and clears it in Leave, so code here
 * tests it before touching the Bullet body. Mass, constraints and the kinematic switch take the
 * body out and add it again, while drag and gravity use are just stored, because each step reads
 * them.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/internal/PhysicsWorld.h"

Rigidbody::~Rigidbody() {
  // Leave nulls slot_, so a body that OnDisable already took out does not leave twice.
  if (slot_) world_->Leave(*this);
}

void Rigidbody::OnEnable() { Engine::Current().Service<PhysicsWorld>().Join(*this); }

void Rigidbody::OnDisable() {
  if (slot_) world_->Leave(*this);
}

void Rigidbody::PushSettings() {
  if (slot_) world_->Reconfigure(*slot_, false);
}

void Rigidbody::SetMass(float kg) {
  // Bullet treats a mass of 0 as immovable, so a dynamic body must stay above it.
  mass_ = std::max(kg, 1e-7f);
  PushSettings();
}

void Rigidbody::SetDrag(float perSecond) { drag_ = std::max(perSecond, 0.f); }
void Rigidbody::SetAngularDrag(float perSecond) { angularDrag_ = std::max(perSecond, 0.f); }
void Rigidbody::SetUseGravity(bool on) { useGravity_ = on; }

void Rigidbody::SetIsKinematic(bool on) {
  // The true passed below stops the body, so without this test setting the same value again would
  // zero its velocity.
  if (isKinematic_ == on) return;
  isKinematic_ = on;
  if (slot_) world_->Reconfigure(*slot_, true);
}

void Rigidbody::SetConstraints(RigidbodyConstraints c) {
  constraints_ = c;
  PushSettings();
}

void Rigidbody::SetFreezeRotation(bool on) {
  // Clears just the rotation bits, so position flags survive: FreezePositionY with rotation frozen
  // is 4 | 112 = 116, and switching rotation off gives 4 again.
  int bits = static_cast<int>(constraints_) & ~static_cast<int>(RigidbodyConstraints::FreezeRotation);
  if (on) bits |= static_cast<int>(RigidbodyConstraints::FreezeRotation);
  SetConstraints(static_cast<RigidbodyConstraints>(bits));
}

Vector3 Rigidbody::velocity() const {
  return slot_ && !isKinematic_ ? FromBt(slot_->body->getLinearVelocity()) : Vec3::zero;
}

void Rigidbody::SetVelocity(const Vector3& v) {
  if (slot_ && !isKinematic_) slot_->body->setLinearVelocity(ToBt(v) * slot_->body->getLinearFactor());
}

Vector3 Rigidbody::angularVelocity() const {
  return slot_ && !isKinematic_ ? FromBt(slot_->body->getAngularVelocity()) : Vec3::zero;
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
  if (slot_ && !isKinematic_) slot_->body->setAngularVelocity(ToBt(w) * slot_->body->getAngularFactor());
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  if (!slot_ || isKinematic_) return;
  btRigidBody& b = *slot_->body;
  switch (mode) {
    case ForceMode::Force:
      b.applyCentralForce(ToBt(force));
      break;
    case ForceMode::Acceleration:
      // Bullet divides the force by the mass, so this cancels it: 3 on a mass of 2 applies 6 and
      // accelerates by 3.
      b.applyCentralForce(ToBt(force * mass_));
      break;
    case ForceMode::Impulse:
      b.applyCentralImpulse(ToBt(force));
      break;
    case ForceMode::VelocityChange:
      b.setLinearVelocity(b.getLinearVelocity() + ToBt(force) * b.getLinearFactor());
      break;
  }
}

Vector3 Rigidbody::position() const { return transform().position(); }
Quaternion Rigidbody::rotation() const { return transform().rotation(); }
void Rigidbody::SetPosition(const Vector3& p) { transform().SetPosition(p); }
void Rigidbody::SetRotation(const Quaternion& q) { transform().SetRotation(q); }

void Rigidbody::MovePosition(const Vector3& p) {
  transform().SetPosition(p);
  // Makes the next sync keep a kinematic body's old interpolation pose, from which Bullet derives
  // its speed; without the flag the move would be a teleport.
  if (slot_) slot_->sweepNext = true;
}

void Rigidbody::MoveRotation(const Quaternion& q) {
  transform().SetRotation(q);
  if (slot_) slot_->sweepNext = true;
}
