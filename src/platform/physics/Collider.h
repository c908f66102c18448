#pragma once
// The base of the collider components: a shape on a game object that the physics world knows.
//
// A collider joins the world in OnEnable and leaves in OnDisable, so a disabled collider or one
// on an inactive object takes part in nothing (no contacts, no triggers, no queries). When it
// joins, it belongs to the nearest Rigidbody on its object or a parent that is in the world (its
// `attachedRigidbody`) and moves with that body; without one it is static and follows its own
// transform. Limits: the shape takes the transform's lossy scale at the moment it joins, and the
// body it belongs to is decided then too (re-parenting later moves it, but does not change its
// body); changing a shape property re-joins it with the current scale.
//
// Trigger colliders (`isTrigger`) never push anything. After each fixed step, a trigger and
// another collider that have just started to touch send OnTriggerEnter(other) to every component
// of both game objects, disabled behaviours included, each side receiving the other's collider.
// That needs one of the two on a body (kinematic counts), or behaviours on both objects. One
// enter per contact: staying inside sends nothing more; leaving and coming back sends a new one.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/Bounds.h"

class Rigidbody;
class PhysicsWorld;
struct ColliderShape;
struct ColliderSlot;

class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool on);

  // The body this collider moves with while it is in the world; nullptr when static or gone.
  Rigidbody* attachedRigidbody() const;
  // World-space box around the shape; an empty box at the transform when not in the world.
  Bounds bounds() const;

 protected:
  Collider() = default;
  void OnEnable() override;
  void OnDisable() override;
  // Shape properties call this so the world takes the new shape.
  void Rebuild();

 private:
  friend class PhysicsWorld;
  // The shape at this scale, offset by the collider's centre; nullptr when there is nothing to
  // collide with (an empty mesh).
  virtual std::unique_ptr<ColliderShape> BuildShape(const Vector3& lossyScale) const = 0;
  // Triangle meshes stay static even under a body.
  virtual bool joinsBodies() const { return true; }

  bool isTrigger_ = false;
  PhysicsWorld* world_ = nullptr;
  ColliderSlot* slot_ = nullptr;
};
