#pragma once
// Internal to the physics seam: the Bullet world behind the components and the Physics queries,
// one per engine (Engine::Service). Game code never includes this header.
//
// Layout in Bullet: every Rigidbody is one btRigidBody, shaped as its one solid collider or as a
// compound of them when there are several; every static collider and every trigger is a
// btCollisionObject of its own (triggers carry no contact response and follow their transform,
// body or not).
// Shapes carry their ColliderSlot as user pointer, so any contact or hit leads back to its
// collider.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/physics/Physics.h"
#include "platform/physics/internal/RoundContactAlgorithm.h"

class Collider;
class Rigidbody;
struct BodySlot;

struct ColliderShape {
  std::unique_ptr<btStridingMeshInterface> mesh;  // a triangle mesh's data; outlives `shape`
  std::unique_ptr<btCollisionShape> shape;
  btTransform offset = btTransform::getIdentity();  // the centre, in the collider's frame
};

struct Pose {
  Vector3 position{0};
  Quaternion rotation{1, 0, 0, 0};
  bool operator==(const Pose&) const = default;
};

struct ColliderSlot {
  Collider* collider = nullptr;
  std::uint64_t order = 0;                    // creation order: stable results and event order
  std::unique_ptr<ColliderShape> shape;       // null: nothing to collide with
  std::unique_ptr<btCollisionObject> object;  // static colliders and triggers only
  BodySlot* body = nullptr;                   // the body it belongs to, if any
  Pose synced;                                // transform pose `object` was last given
};

struct BodySlot {
  Rigidbody* rigidbody = nullptr;
  const Transform* transform = nullptr;  // the rigidbody's, read by every sync
  std::uint64_t order = 0;               // creation order: bodies step and sync in it
  // A body with one solid has that solid's shape as its own, Bullet's body frame then lying on
  // the shape: `shapeOffset` is the shape's pose in the rigidbody's frame (identity otherwise).
  // Two or more solids are children of `compound`, which is always kept, empty when unused.
  std::unique_ptr<btCompoundShape> compound;
  btTransform shapeOffset = btTransform::getIdentity();
  std::unique_ptr<btRigidBody> body;
  std::vector<ColliderSlot*> members;  // solids (compound children) and riding triggers
  Pose synced;                         // transform pose the body was last given or wrote
  bool sweepNext = false;              // MovePosition on a kinematic body: travel, not teleport
};

class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void Join(Collider& c);
  void Leave(Collider& c);
  void Join(Rigidbody& rb);
  void Leave(Rigidbody& rb);
  // Re-applies mass, kinematic flag and constraints; a kinematic switch also stops the body.
  void Reconfigure(BodySlot& s, bool stop);

  void Step(float dt);
  void SyncTransforms();

  std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int mask, bool triggers);
  bool CheckSphere(const Vector3& center, float radius, int mask, bool triggers);
  bool CheckBounds(const Vector3& lo, const Vector3& hi, int mask, bool triggers);
  bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance, int mask,
               bool triggers);
  bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit, float maxDistance,
                  int mask, bool triggers);
  bool HitsTriggers(QueryTriggerInteraction q) const {
    return q == QueryTriggerInteraction::UseGlobal ? queriesHitTriggers : q == QueryTriggerInteraction::Collide;
  }

  Vector3 gravity{0, -9.81f, 0};
  bool queriesHitTriggers = true;

  // The collider behind a contact side: the shape's slot, or the compound child `childIndex`.
  static ColliderSlot* Resolve(const btCollisionObject* object, int childIndex);

 private:
  float QueryLength(const Vector3& origin, float maxDistance) const;
  void AddStandalone(ColliderSlot& s);
  void AddBody(BodySlot& s);
  void RemoveBody(BodySlot& s);
  void RebuildCompound(BodySlot& s);
  void SyncBody(BodySlot& s, bool sweep);
  void SyncStandalone(ColliderSlot& s);
  void ApplyDragAndGravity(BodySlot& s, float dt);
  void WriteBack(BodySlot& s);
  void DeliverTriggers();
  void ForgetPairsOf(std::uint64_t order);
  // Whether a query on the mask may report any object whose broadphase box overlaps [lo, hi]:
  // the boxes btDbvtBroadphase::aabbTest visits, but the walk stops at the first one.
  bool AnyOnMaskIn(const btVector3& lo, const btVector3& hi, int mask, bool triggers);

  Engine* engine_;
  Engine::HookId hook_ = 0;
  RoundContactAlgorithm::CreateFunc roundFirst_{false}, roundSecond_{true};  // outlive the dispatcher
  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  std::map<std::uint64_t, std::unique_ptr<ColliderSlot>> colliders_;
  std::vector<std::unique_ptr<BodySlot>> bodies_;  // by order: a flat walk for every sync
  // The colliders with an object of their own, by order, each beside its transform so the sync
  // scan reads one array instead of chasing collider and game object pointers.
  struct Standalone {
    const Transform* transform;
    ColliderSlot* slot;
  };
  std::vector<Standalone> standalone_;
  std::vector<const btDbvtNode*> walk_;  // AnyOnMaskIn's stack, kept to spare an allocation per query
  using TriggerPair = std::pair<std::uint64_t, std::uint64_t>;  // collider orders, lower first
  std::vector<TriggerPair> touching_;      // the trigger pairs touching after the last step, sorted
  std::vector<TriggerPair> touchingNext_;  // DeliverTriggers' scratch
  std::uint64_t syncedAt_ = 0;             // Transform::changeCount() at the last sync; Bullet has all before
};

inline btVector3 ToBt(const Vector3& v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }
inline btTransform ToBt(const Pose& p) { return btTransform(ToBt(p.rotation), ToBt(p.position)); }

// A collider's shape at its lossy scale, with the centre offset scaled the same way.
inline std::unique_ptr<ColliderShape> MakeColliderShape(std::unique_ptr<btCollisionShape> shape, const Vector3& center,
                                                        const Vector3& scale) {
  auto out = std::make_unique<ColliderShape>();
  out->shape = std::move(shape);
  out->offset.setOrigin(ToBt(center * scale));
  return out;
}
// The world pose of a collider's shape (its compound child's, for a collider on a body).
btTransform WorldTransformOf(const ColliderSlot& s);
