#pragma once
// Internal to the physics seam: contacts of a sphere with a box or a capsule in closed form.
// Bullet tests these pairs with its general convex method (GJK, and EPA once they overlap),
// which costs ten times as much; its own sphere-box test is switched off in its builds. Reach
// triggers (spheres) meet walls (boxes) and characters (capsules), and the ground and wall
// probes are spheres, so these pairs come up every step.
//
// Results follow Bullet's conventions: the contact point lies on the second object's surface,
// the normal points from the second object toward the first, and a negative distance is a
// penetration. A point is reported while the surfaces are less than the manifold's breaking
// threshold apart (plus the query's own threshold), as the general method does. A sphere centre
// exactly on a capsule's axis takes the world's +X as the normal; one inside a box leaves
// through the nearest face.
#include <btBulletCollisionCommon.h>
#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>

class SphereContactAlgorithm : public btActivatingCollisionAlgorithm {
 public:
  SphereContactAlgorithm(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* body0,
                         const btCollisionObjectWrapper* body1, bool sphereSecond);
  ~SphereContactAlgorithm() override;

  void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                        const btDispatcherInfo& info, btManifoldResult* result) override;
  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    return 1;  // no continuous test, as for every pair in this world
  }
  void getAllContactManifolds(btManifoldArray& manifolds) override {
    if (manifold_) manifolds.push_back(manifold_);
  }

  // One for (sphere, box or capsule) and one, swapped, for (box or capsule, sphere).
  struct CreateFunc : btCollisionAlgorithmCreateFunc {
    explicit CreateFunc(bool swapped) { m_swapped = swapped; }
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                   const btCollisionObjectWrapper* body0,
                                                   const btCollisionObjectWrapper* body1) override;
  };
  // Registers both for boxes and capsules, for the simulation and for queries. The functions
  // must outlive the dispatcher.
  static void Register(btCollisionDispatcher& dispatcher, CreateFunc& sphereFirst, CreateFunc& sphereSecond);

 private:
  btPersistentManifold* manifold_ = nullptr;  // ours; null when the pair needs no contacts
  bool sphereSecond_;
};
