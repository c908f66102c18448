#pragma once
// Queries on the current engine's physics world, and its global settings.
//
// Queries see every collider in the world at its transform's pose at the moment of the call
// (the world takes up moved transforms first). Masks are layer bit sets (LayerMask.h). Results
// are raw pointers valid for the current call chain: a destroyed collider is gone at the end of
// the frame, so keep a Ref<Collider> to hold one longer. Results come in the order colliders
// were created, each collider once.
#include <limits>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/LayerMask.h"

class Collider;
class Rigidbody;
class Transform;

// Whether a query sees trigger colliders.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

struct Ray {
  Vector3 origin{0};
  Vector3 direction{0, 0, 1};
  Vector3 GetPoint(float distance) const { return origin + Vec3::Normalized(direction) * distance; }
};

struct RaycastHit {
  Vector3 point{0};
  Vector3 normal{0};
  float distance = 0;  // from the ray's origin, in world units
  Collider* collider = nullptr;

  Transform* transform() const;
  Rigidbody* rigidbody() const;
};

class Physics {
 public:
  static constexpr int AllLayers = -1;
  static constexpr int DefaultRaycastLayers = ~(1 << Layer::IgnoreRaycast);
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  // Per engine; (0, -9.81, 0) by default. Applies from the next step on.
  static Vector3 gravity();
  static void SetGravity(const Vector3& g);
  // What QueryTriggerInteraction::UseGlobal means; true by default.
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool on);

  // Every collider on the mask that touches or lies inside the sphere.
  static std::vector<Collider*> OverlapSphere(const Vector3& position, float radius, int layerMask = AllLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool CheckSphere(const Vector3& position, float radius, int layerMask = DefaultRaycastLayers,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Whether the bounding box of any collider on the mask overlaps the box [lo, hi]. A cheap
  // pre-test: a ray or shape that stays inside the box can only hit colliders this counts (the
  // converse does not hold: a box near a collider's corner may miss the collider itself).
  static bool CheckBounds(const Vector3& lo, const Vector3& hi, int layerMask = DefaultRaycastLayers,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // The nearest collider on the mask along the ray within maxDistance. The direction need not be
  // unit length (a zero direction hits nothing). A ray that starts inside a collider does not
  // hit that collider.
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance = Infinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // The first collider on the mask that a sphere of `radius` meets when it moves from `origin`
  // along the direction up to maxDistance; hit.distance is how far its centre went then (so a
  // sphere there just touches), hit.point the touching point. A collider the sphere already
  // touches at the origin is not hit (a camera casting out of its character's body).
  static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // Takes up moved transforms now instead of at the next query or step.
  static void SyncTransforms();
};
