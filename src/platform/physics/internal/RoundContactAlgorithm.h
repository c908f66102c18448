#pragma once
// Internal to the physics seam: contacts of round shapes in closed form. A round shape is a
// core swept by a radius: a sphere (a point) or a capsule (a segment). Handled pairs: a sphere
// with a box or a capsule, and a capsule with a box. Bullet tests these with its general convex
// method (GJK, then EPA once they overlap), at about ten times the cost, and its own sphere-box
// test is switched off in its builds. Reach triggers (spheres) meet walls and characters, the
// ground and wall probes are spheres and characters are capsules on boxes, every step.
//
// A capsule against a box takes the point of its segment nearest the box by a golden-section
// search (the distance along a segment to a convex shape has a single minimum), to within
// 1e-5 of the segment's length. Along a face the segment lies parallel to, any point of it is
// nearest; the persistent manifold gathers several over the steps, as with the general method.
//
// Results follow Bullet's conventions: the contact point lies on the second object's surface,
// the normal points from the second object toward the first, and a negative distance is a
// penetration. A point is reported while the surfaces are less than the manifold's breaking
// threshold apart (plus the query's own threshold), as the general method does. A sphere centre
// exactly on a capsule's axis takes the world's +X as the normal; a core point inside a box
// leaves through the nearest face.
#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <btBulletCollisionCommon.h>

class RoundContactAlgorithm : public btActivatingCollisionAlgorithm {
 public:
  RoundContactAlgorithm(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* body0,
                        const btCollisionObjectWrapper* body1, bool roundSecond);
  ~RoundContactAlgorithm() override;

  void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                        const btDispatcherInfo& info, btManifoldResult* result) override;
  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    return 1;  // no continuous test, as for every pair in this world
  }
  void getAllContactManifolds(btManifoldArray& manifolds) override {
    if (manifold_) manifolds.push_back(manifold_);
  }

  // One for pairs with the round shape first and one, swapped, for it second.
  struct CreateFunc : btCollisionAlgorithmCreateFunc {
    explicit CreateFunc(bool swapped) { m_swapped = swapped; }
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                   const btCollisionObjectWrapper* body0,
                                                   const btCollisionObjectWrapper* body1) override;
  };
  // Registers both for every handled pair, for the simulation and for queries. The functions
  // must outlive the dispatcher.
  static void Register(btCollisionDispatcher& dispatcher, CreateFunc& roundFirst, CreateFunc& roundSecond);

 private:
  btPersistentManifold* manifold_ = nullptr;  // ours; null when the pair needs no contacts
  bool roundSecond_;
};
