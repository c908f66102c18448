/*
 * Forwards the static physics calls to the world of the current engine and keeps no state of its
 * own. Queries first have that world turn the trigger option into a plain bool, then pass it on
 * with the mask. The shorter Raycast forms funnel into the one that fills a RaycastHit.
 */
#include "platform/physics/Physics.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/internal/PhysicsWorld.h"

namespace {
// Looked up on each call, so a change of current engine takes effect at once.
PhysicsWorld& World() { return Engine::Current().Service<PhysicsWorld>(); }
}  // namespace

Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }
// Read from the collider now, not stored at the hit; a static collider also gives nullptr.
Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

Vector3 Physics::gravity() { return World().gravity; }
// Bodies need no update here: each step hands this value to the dynamic ones that use gravity.
void Physics::SetGravity(const Vector3& g) { World().gravity = g; }
bool Physics::queriesHitTriggers() { return World().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool on) { World().queriesHitTriggers = on; }

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
  PhysicsWorld& w = World();
  return w.OverlapSphere(position, radius, layerMask, w.HitsTriggers(triggers));
}

bool Physics::CheckSphere(const Vector3& position, float radius, int layerMask, QueryTriggerInteraction triggers) {
  PhysicsWorld& w = World();
  return w.CheckSphere(position, radius, layerMask, w.HitsTriggers(triggers));
}

// The corners may come in either order, as the world sorts them per axis: x from 3 to 1 tests 1 to
// 3.
bool Physics::CheckBounds(const Vector3& lo, const Vector3& hi, int layerMask, QueryTriggerInteraction triggers) {
  PhysicsWorld& w = World();
  return w.CheckBounds(lo, hi, layerMask, w.HitsTriggers(triggers));
}

// A miss leaves `hit` untouched, so a reused one still holds its old collider; go by the return
// value.
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
  PhysicsWorld& w = World();
  return w.Raycast(origin, direction, hit, maxDistance, layerMask, w.HitsTriggers(triggers));
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  RaycastHit ignored;
  return Raycast(origin, direction, ignored, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

// A radius of zero or less hits nothing here, whereas the sphere overlap queries treat a negative
// one as zero.
bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  PhysicsWorld& w = World();
  return w.SphereCast(origin, radius, direction, hit, maxDistance, layerMask, w.HitsTriggers(triggers));
}

void Physics::SyncTransforms() { World().SyncTransforms(); }
