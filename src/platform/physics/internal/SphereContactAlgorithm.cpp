/*
 * Finds the one contact between a sphere and a box or capsule: it takes the other shape's surface
 * point nearest the sphere's centre, then subtracts the radius from the gap. Register gives the
 * dispatcher one creation function per argument order. An algorithm built by them takes a manifold
 * from the dispatcher, feeds it on each processCollision call and gives it back when destroyed.
 */
#include "platform/physics/internal/SphereContactAlgorithm.h"

#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>

#include <new>

// The dispatcher's pool hands out blocks the size of the largest built-in algorithm.
static_assert(sizeof(SphereContactAlgorithm) <= sizeof(btConvexConvexAlgorithm));

namespace {
// The other shape's surface point nearest `centre`, and the outward normal there; `gap` is the
// distance from `centre` to that point, negative when `centre` is inside.
struct Nearest {
  btVector3 point;
  btVector3 normal;
  btScalar gap;
};

Nearest NearestOnCapsule(const btCapsuleShape& capsule, const btTransform& pose, const btVector3& centre) {
  btVector3 halfAxis(0, 0, 0);
  halfAxis[capsule.getUpAxis()] = capsule.getHalfHeight();
  // The ends of the capsule's inner segment in world space. The round caps need no case of their
  // own: they are the points one radius from an end.
  const btVector3 a = pose * halfAxis, b = pose * -halfAxis, ab = b - a;
  const btScalar lengthSqr = ab.length2();
  // How far along the segment the centre projects, 0 at a and 1 at b, clamped so that a centre
  // beyond an end meets that cap. A segment of no length would divide by zero, so it uses a.
  const btScalar t = lengthSqr > SIMD_EPSILON ? btClamped((centre - a).dot(ab) / lengthSqr, btScalar(0), btScalar(1)) : 0;
  const btVector3 onAxis = a + ab * t;
  const btVector3 apart = centre - onAxis;
  const btScalar length = apart.length();
  const btVector3 normal = length > SIMD_EPSILON ? apart / length : btVector3(1, 0, 0);
  // The gap goes negative inside: a centre 0.2 from the axis of a capsule of radius 0.5 gives
  // -0.3.
  return {onAxis + normal * capsule.getRadius(), normal, length - capsule.getRadius()};
}

Nearest NearestOnBox(const btBoxShape& box, const btTransform& pose, const btVector3& centre) {
  const btVector3 half = box.getHalfExtentsWithMargin();
  const btVector3 local = pose.invXform(centre);
  // Clamping in the box's own frame gives the nearest point of the solid box. With half extents of
  // 1, (3, 0.5, 0) clamps to (1, 0.5, 0), so the gap is 2 along +X.
  btVector3 clamped = local;
  clamped.setMax(-half);
  clamped.setMin(half);
  const btVector3 outside = local - clamped;
  const btScalar length = outside.length();
  if (length > SIMD_EPSILON)
    return {pose * clamped, pose.getBasis() * (outside / length), length};
  // Inside: out through the nearest face.
  int axis = 0;
  btScalar depth = BT_LARGE_FLOAT;
  // With half extents of 1, (0.9, 0.2, 0) has depths 0.1, 0.8 and 1, so it leaves through +X with
  // a gap of -0.1. On a tie the lower axis wins.
  for (int i = 0; i < 3; ++i)
    if (half[i] - btFabs(local[i]) < depth) {
      depth = half[i] - btFabs(local[i]);
      axis = i;
    }
  btVector3 normal(0, 0, 0);
  // Zero counts as positive, so a centre in the middle of the box still gets a unit normal.
  normal[axis] = local[axis] < 0 ? -1 : 1;
  btVector3 face = local;
  face[axis] = normal[axis] * half[axis];
  return {pose * face, pose.getBasis() * normal, -depth};
}
}  // namespace

SphereContactAlgorithm::SphereContactAlgorithm(const btCollisionAlgorithmConstructionInfo& ci,
                                               const btCollisionObjectWrapper* body0,
                                               const btCollisionObjectWrapper* body1, bool sphereSecond)
    : btActivatingCollisionAlgorithm(ci, body0, body1), sphereSecond_(sphereSecond) {
  if (m_dispatcher->needsCollision(body0->getCollisionObject(), body1->getCollisionObject()))
    manifold_ = m_dispatcher->getNewManifold(body0->getCollisionObject(), body1->getCollisionObject());
}

SphereContactAlgorithm::~SphereContactAlgorithm() {
  if (manifold_) m_dispatcher->releaseManifold(manifold_);
}

void SphereContactAlgorithm::processCollision(const btCollisionObjectWrapper* body0,
                                              const btCollisionObjectWrapper* body1, const btDispatcherInfo&,
                                              btManifoldResult* result) {
  if (!manifold_) return;
  // Must come before addContactPoint, which writes into the manifold set here.
  result->setPersistentManifold(manifold_);
  const btCollisionObjectWrapper* sphereSide = sphereSecond_ ? body1 : body0;
  const btCollisionObjectWrapper* otherSide = sphereSecond_ ? body0 : body1;
  const btScalar radius = static_cast<const btSphereShape*>(sphereSide->getCollisionShape())->getRadius();
  const btVector3 centre = sphereSide->getWorldTransform().getOrigin();
  const btCollisionShape* other = otherSide->getCollisionShape();
  const Nearest n = other->getShapeType() == BOX_SHAPE_PROXYTYPE
                        ? NearestOnBox(*static_cast<const btBoxShape*>(other), otherSide->getWorldTransform(), centre)
                        : NearestOnCapsule(*static_cast<const btCapsuleShape*>(other), otherSide->getWorldTransform(), centre);
  // From centre gap to surface gap: 0.4 with a radius of 0.5 is -0.1, a penetration.
  const btScalar distance = n.gap - radius;
  if (distance < manifold_->getContactBreakingThreshold() + result->m_closestPointDistanceThreshold) {
    // n.normal points from the other shape to the sphere, so it is negated when the sphere is
    // second.
    if (sphereSecond_)  // the sphere is B: its surface point toward the other shape
      result->addContactPoint(-n.normal, centre - n.normal * radius, distance);
    else
      result->addContactPoint(n.normal, n.point, distance);
  }
  // Runs even when no point was added, so that old points that have drifted apart are dropped.
  result->refreshContactPoints();
}

btCollisionAlgorithm* SphereContactAlgorithm::CreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* body0,
    const btCollisionObjectWrapper* body1) {
  // The dispatcher owns this memory, so the object is built in place and must not be released with
  // delete.
  void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(SphereContactAlgorithm));
  return new (memory) SphereContactAlgorithm(ci, body0, body1, m_swapped);
}

void SphereContactAlgorithm::Register(btCollisionDispatcher& dispatcher, CreateFunc& sphereFirst,
                                      CreateFunc& sphereSecond) {
  for (int other : {BOX_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE}) {
    dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, other, &sphereFirst);
    dispatcher.registerCollisionCreateFunc(other, SPHERE_SHAPE_PROXYTYPE, &sphereSecond);
    dispatcher.registerClosestPointsCreateFunc(SPHERE_SHAPE_PROXYTYPE, other, &sphereFirst);
    dispatcher.registerClosestPointsCreateFunc(other, SPHERE_SHAPE_PROXYTYPE, &sphereSecond);
  }
}
