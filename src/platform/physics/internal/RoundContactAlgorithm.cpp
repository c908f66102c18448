/*
 * Computes at most one contact per call for a sphere or capsule against a box, or a sphere against
 * a capsule, and feeds it to Bullet's persistent manifold. Register installs the two creation
 * functions by shape type, and these construct the algorithm in the dispatcher's pool memory.
 * processCollision reduces the round shape to one core point, asks a nearest-point helper for the
 * other shape's surface there, then subtracts the radius. The helpers keep no state; what lasts
 * between calls is the manifold, taken in the constructor and released in the destructor.
 */
#include "platform/physics/internal/RoundContactAlgorithm.h"

#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>

#include <new>
#include <utility>

// The dispatcher's pool hands out blocks the size of the largest built-in algorithm.
static_assert(sizeof(RoundContactAlgorithm) <= sizeof(btConvexConvexAlgorithm));

namespace {
// The other shape's surface point nearest a core point `centre`, and the outward normal there;
// `gap` is the distance from `centre` to that point, negative when `centre` is inside.
struct Nearest {
  btVector3 point;
  btVector3 normal;
  btScalar gap;
};

// Projects the centre onto the capsule's segment, clamps to its ends and steps out by the radius.
// With radius 0.5 and a centre 0.3 from the axis, the gap is -0.2.
Nearest NearestOnCapsule(const btCapsuleShape& capsule, const btTransform& pose, const btVector3& centre) {
  btVector3 halfAxis(0, 0, 0);
  halfAxis[capsule.getUpAxis()] = capsule.getHalfHeight();
  const btVector3 a = pose * halfAxis, b = pose * -halfAxis, ab = b - a;
  const btScalar lengthSqr = ab.length2();
  // A capsule without a cylindrical part has coincident ends, so t stays 0 rather than dividing by
  // zero.
  const btScalar t =
      lengthSqr > SIMD_EPSILON ? btClamped((centre - a).dot(ab) / lengthSqr, btScalar(0), btScalar(1)) : 0;
  const btVector3 onAxis = a + ab * t;
  const btVector3 apart = centre - onAxis;
  const btScalar length = apart.length();
  const btVector3 normal = length > SIMD_EPSILON ? apart / length : btVector3(1, 0, 0);
  return {onAxis + normal * capsule.getRadius(), normal, length - capsule.getRadius()};
}

// Works in the box's frame, where clamping each coordinate to the half extents gives the nearest
// point, then turns the point and normal back to world space.
Nearest NearestOnBox(const btBoxShape& box, const btTransform& pose, const btVector3& centre) {
  const btVector3 half = box.getHalfExtentsWithMargin();
  const btVector3 local = pose.invXform(centre);
  btVector3 clamped = local;
  clamped.setMax(-half);
  clamped.setMin(half);
  const btVector3 outside = local - clamped;
  const btScalar length = outside.length();
  // A centre inside or on the surface is its own clamped point, so it leaves no direction to
  // normalise and falls through to the face search.
  if (length > SIMD_EPSILON) return {pose * clamped, pose.getBasis() * (outside / length), length};
  // Inside: out through the nearest face.
  int axis = 0;
  btScalar depth = BT_LARGE_FLOAT;
  // With half extents (1, 2, 3) and a local point (0.8, 0, 0) the depths are 0.2, 2 and 3, so the
  // exit is through +X with a gap of -0.2. The strict comparison gives ties to the earlier axis.
  for (int i = 0; i < 3; ++i)
    if (half[i] - btFabs(local[i]) < depth) {
      depth = half[i] - btFabs(local[i]);
      axis = i;
    }
  btVector3 normal(0, 0, 0);
  normal[axis] = local[axis] < 0 ? -1 : 1;
  btVector3 face = local;
  face[axis] = normal[axis] * half[axis];
  return {pose * face, pose.getBasis() * normal, -depth};
}

// The signed distance from a point to a box of half extents `half` centred at the origin.
btScalar BoxDistance(const btVector3& half, const btVector3& p) {
  const btVector3 q(btFabs(p.x()) - half.x(), btFabs(p.y()) - half.y(), btFabs(p.z()) - half.z());
  const btVector3 outside(btMax(q.x(), btScalar(0)), btMax(q.y(), btScalar(0)), btMax(q.z(), btScalar(0)));
  // The first term counts outside the box, the second inside. For half extents of 1, the point (2,
  // 0, 0) gives 1 + 0 and (0.5, 0, 0) gives 0 - 0.5. The negative inside values let the search
  // find the deepest point of a segment that pierces the box.
  return outside.length() + btMin(btMax(q.x(), btMax(q.y(), q.z())), btScalar(0));
}

// The point of a capsule's segment nearest a box: golden-section search on the signed distance,
// which is convex along the segment.
btVector3 CoreNearestBox(const btCapsuleShape& capsule, const btTransform& capsulePose, const btBoxShape& box,
                         const btTransform& boxPose) {
  btVector3 halfAxis(0, 0, 0);
  halfAxis[capsule.getUpAxis()] = capsule.getHalfHeight();
  // Taking the segment into the box's frame once lets every probe use the axis-aligned distance.
  const btTransform toBox = boxPose.inverseTimes(capsulePose);
  const btVector3 a = toBox * halfAxis, ab = toBox * -halfAxis - a;
  const btVector3 half = box.getHalfExtentsWithMargin();
  const btScalar golden = btScalar(0.6180339887);
  btScalar lo = 0, hi = 1;
  btScalar t1 = hi - golden, t2 = lo + golden;
  btScalar f1 = BoxDistance(half, a + ab * t1), f2 = BoxDistance(half, a + ab * t2);
  for (int i = 0; i < 24; ++i) {  // 0.618^24 < 1e-5
    // Each pass drops the end beyond the worse probe and reuses the better one, so it costs one
    // new distance. From probes 0.382 and 0.618, keeping the lower part makes the range [0,
    // 0.618], with 0.382 as its upper probe and 0.236 as the new lower one. This reuse holds only
    // for the golden ratio.
    if (f1 <= f2) {
      hi = t2;
      t2 = t1;
      f2 = f1;
      t1 = hi - golden * (hi - lo);
      f1 = BoxDistance(half, a + ab * t1);
    } else {
      lo = t1;
      t1 = t2;
      f1 = f2;
      t2 = lo + golden * (hi - lo);
      f2 = BoxDistance(half, a + ab * t2);
    }
  }
  // The ends are candidates too: the search only narrows the inside of [0, 1].
  btScalar best = (lo + hi) / 2, bestDistance = BoxDistance(half, a + ab * best);
  for (btScalar end : {btScalar(0), btScalar(1)})
    if (btScalar d = BoxDistance(half, a + ab * end); d < bestDistance) {
      best = end;
      bestDistance = d;
    }
  return boxPose * (a + ab * best);
}
}  // namespace

RoundContactAlgorithm::RoundContactAlgorithm(const btCollisionAlgorithmConstructionInfo& ci,
                                             const btCollisionObjectWrapper* body0,
                                             const btCollisionObjectWrapper* body1, bool roundSecond)
    : btActivatingCollisionAlgorithm(ci, body0, body1), roundSecond_(roundSecond) {
  if (m_dispatcher->needsCollision(body0->getCollisionObject(), body1->getCollisionObject()))
    manifold_ = m_dispatcher->getNewManifold(body0->getCollisionObject(), body1->getCollisionObject());
}

RoundContactAlgorithm::~RoundContactAlgorithm() {
  if (manifold_) m_dispatcher->releaseManifold(manifold_);
}

void RoundContactAlgorithm::processCollision(const btCollisionObjectWrapper* body0,
                                             const btCollisionObjectWrapper* body1, const btDispatcherInfo&,
                                             btManifoldResult* result) {
  if (!manifold_) return;
  result->setPersistentManifold(manifold_);
  const btCollisionObjectWrapper* roundSide = roundSecond_ ? body1 : body0;
  const btCollisionObjectWrapper* otherSide = roundSecond_ ? body0 : body1;
  const btCollisionShape* round = roundSide->getCollisionShape();
  const btCollisionShape* other = otherSide->getCollisionShape();
  const bool sphere = round->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
  const bool box = other->getShapeType() == BOX_SHAPE_PROXYTYPE;
  const btScalar radius = sphere ? static_cast<const btSphereShape*>(round)->getRadius()
                                 : static_cast<const btCapsuleShape*>(round)->getRadius();
  const btTransform& roundPose = roundSide->getWorldTransform();
  const btTransform& otherPose = otherSide->getWorldTransform();
  // The cast to a box relies on Register, which pairs a round capsule only with boxes.
  const btVector3 core = sphere ? roundPose.getOrigin()
                                : CoreNearestBox(*static_cast<const btCapsuleShape*>(round), roundPose,
                                                 *static_cast<const btBoxShape*>(other), otherPose);
  const Nearest n = box ? NearestOnBox(*static_cast<const btBoxShape*>(other), otherPose, core)
                        : NearestOnCapsule(*static_cast<const btCapsuleShape*>(other), otherPose, core);
  const btScalar distance = n.gap - radius;
  if (distance < manifold_->getContactBreakingThreshold() + result->m_closestPointDistanceThreshold) {
    // Take a box top at y = 0 and a sphere of radius 0.5 centred at y = 0.4: the distance is -0.1.
    // With the sphere first, the normal is +Y and the point lies at y = 0; with it second, the
    // normal is -Y and the point lies at y = -0.1.
    if (roundSecond_)  // the round shape is B: its surface point toward the other shape
      result->addContactPoint(-n.normal, core - n.normal * radius, distance);
    else
      result->addContactPoint(n.normal, n.point, distance);
  }
  // Runs even when no point was added, so that cached points are re-measured at the current poses
  // and dropped once the shapes have parted.
  result->refreshContactPoints();
}

btCollisionAlgorithm* RoundContactAlgorithm::CreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* body0,
    const btCollisionObjectWrapper* body1) {
  // The memory belongs to the dispatcher, which also frees it, so the object is built in place and
  // must not be deleted.
  void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(RoundContactAlgorithm));
  return new (memory) RoundContactAlgorithm(ci, body0, body1, m_swapped);
}

void RoundContactAlgorithm::Register(btCollisionDispatcher& dispatcher, CreateFunc& roundFirst,
                                     CreateFunc& roundSecond) {
  const std::pair<int, int> pairs[] = {{SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE},
                                       {SPHERE_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE},
                                       {CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE}};
  // Bullet looks algorithms up by the ordered pair of shape types, so each pair is entered both
  // ways round, with the function whose swapped flag matches the round shape's position.
  for (auto [round, other] : pairs) {
    dispatcher.registerCollisionCreateFunc(round, other, &roundFirst);
    dispatcher.registerCollisionCreateFunc(other, round, &roundSecond);
    dispatcher.registerClosestPointsCreateFunc(round, other, &roundFirst);
    dispatcher.registerClosestPointsCreateFunc(other, round, &roundSecond);
  }
}
