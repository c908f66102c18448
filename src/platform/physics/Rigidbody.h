#pragma once
// A rigid body: makes its object, and the colliders on it and its children, move under physics.
//
// Dynamic bodies are moved by the simulation and write their pose to the transform after each
// fixed step; moving the transform between steps (SetPosition, SetRotation) teleports the body
// at the next step and keeps its velocity. Kinematic bodies are not moved by forces or gravity:
// they follow their transform at each step (a teleport, so they push nothing aside by speed)
// and still push dynamic bodies out of their way. Switching isKinematic at run time keeps the
// pose; a body switched either way starts at rest.
//
// Units: mass in kg, velocities in units/s, angular velocity in radians/s, forces in newtons.
// Drag slows the velocity each step as v / (1 + drag * dt), angular drag likewise. The centre of
// mass is the object's origin. Bodies never sleep. A body out of the world (disabled, or its
// object inactive) keeps its settings but reads zero velocity and ignores forces.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class PhysicsWorld;
struct BodySlot;

enum class ForceMode {
  Force,          // continuous, mass-dependent: dv = F / m * dt at the next step
  Acceleration,   // continuous, mass-independent: dv = a * dt at the next step
  Impulse,        // instant, mass-dependent: dv = J / m now
  VelocityChange  // instant, mass-independent: dv = v now
};

enum class RigidbodyConstraints : int {
  None = 0,
  FreezePositionX = 1 << 1,
  FreezePositionY = 1 << 2,
  FreezePositionZ = 1 << 3,
  FreezeRotationX = 1 << 4,
  FreezeRotationY = 1 << 5,
  FreezeRotationZ = 1 << 6,
  FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
  FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
  FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasAny(RigidbodyConstraints set, RigidbodyConstraints flags) {
  return (static_cast<int>(set) & static_cast<int>(flags)) != 0;
}
constexpr bool HasAll(RigidbodyConstraints set, RigidbodyConstraints flags) {
  return (static_cast<int>(set) & static_cast<int>(flags)) == static_cast<int>(flags);
}

class Rigidbody final : public Component {
 public:
  Rigidbody() = default;
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void SetMass(float kg);  // at least 1e-7
  float drag() const { return drag_; }
  void SetDrag(float perSecond);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float perSecond);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool on);
  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool on);

  RigidbodyConstraints constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints c);
  // Shorthand for the three rotation flags: physics never turns the body.
  bool freezeRotation() const { return HasAll(constraints_, RigidbodyConstraints::FreezeRotation); }
  void SetFreezeRotation(bool on);

  // Frozen axes read and stay 0. Kinematic bodies read 0 and ignore the setters.
  Vector3 velocity() const;
  void SetVelocity(const Vector3& v);
  Vector3 angularVelocity() const;
  void SetAngularVelocity(const Vector3& radiansPerSecond);
  // Ignored on kinematic bodies and bodies out of the world.
  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);

  // The body's pose is its transform's world pose.
  Vector3 position() const;
  Quaternion rotation() const;
  // Teleports the body (and its transform).
  void SetPosition(const Vector3& p);
  void SetRotation(const Quaternion& q);
  // A kinematic body travels to the target during the next step, pushing dynamic bodies with
  // the speed that takes; a dynamic body is teleported there.
  void MovePosition(const Vector3& p);
  void MoveRotation(const Quaternion& q);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  void PushSettings();  // mass, flags, constraints and drag into the live body

  float mass_ = 1.f;
  float drag_ = 0.f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  PhysicsWorld* world_ = nullptr;
  BodySlot* slot_ = nullptr;
};
