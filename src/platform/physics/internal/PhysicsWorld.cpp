#include "platform/physics/internal/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace {
// Broadphase groups. Static-static and kinematic-static pairs never need a contact, so their
// masks leave each other out; triggers meet everything and the event rule sorts them later.
constexpr int kStatic = 1, kDynamic = 2, kKinematic = 4, kTrigger = 8;
constexpr int kEverything = kStatic | kDynamic | kKinematic | kTrigger;
constexpr int kStaticMask = kDynamic | kTrigger;
constexpr int kKinematicMask = kDynamic | kTrigger;

Pose PoseOf(const Transform& t) { return {t.position(), t.rotation()}; }

void SendToAll(GameObject& go, Collider& other) { Engine::Current().SendTriggerEnter(go, other); }

bool HasBehaviour(const Collider& c) { return c.gameObject().hasBehaviour(); }

// A trigger touching another collider reports when one of them is on a body, or both objects
// have behaviours; never between two parts of the same body (a character's own reach trigger).
bool ReportsTrigger(const ColliderSlot& a, const ColliderSlot& b) {
  if (!a.collider->isTrigger() && !b.collider->isTrigger()) return false;
  if (a.body || b.body) return a.body != b.body;
  return HasBehaviour(*a.collider) && HasBehaviour(*b.collider);
}

bool Passes(const ColliderSlot* s, int mask, bool triggers) {
  return s && LayerMask(mask).Contains(s->collider->gameObject().layer) && (triggers || !s->collider->isTrigger());
}

// Whether a query may report `object`: for a body's compound, whether any of its solids would
// (a body made only of other layers is skipped before Bullet tests its shapes).
bool MayPass(const btCollisionObject* object, int mask, bool triggers) {
  const btCollisionShape* shape = object->getCollisionShape();
  if (!shape->isCompound()) return Passes(PhysicsWorld::Resolve(object, -1), mask, triggers);
  auto* compound = static_cast<const btCompoundShape*>(shape);
  for (int i = 0; i < compound->getNumChildShapes(); ++i)
    if (Passes(static_cast<ColliderSlot*>(compound->getChildShape(i)->getUserPointer()), mask, triggers)) return true;
  return false;
}

// Whether a pair of objects the broadphase found needs its contacts computed: a solid pair for
// the response, a trigger pair only while the trigger rule could report it. That spares the
// narrow phase a character against its own reach trigger, and a zone lying on the floor.
bool PairMatters(const btCollisionObject* a, const btCollisionObject* b) {
  if (a->hasContactResponse() && b->hasContactResponse()) return true;
  ColliderSlot* sa = PhysicsWorld::Resolve(a, 0);
  ColliderSlot* sb = PhysicsWorld::Resolve(b, 0);
  if (!sa || !sb) return true;  // a query's probe, which has no collider: the query decides
  return ReportsTrigger(*sa, *sb);
}

// The stock dispatcher, but pairs that cannot matter skip the narrow phase. A pair skipped while
// its manifold still holds points is harmless: trigger delivery applies the same rule to them.
// Activation is not asked: standalone colliders and kinematic bodies sleep (see AddStandalone
// and AddBody) and still collide.
//
// Manifolds are also put in the order of their objects after every dispatch. Bullet keeps them
// in the order their pairs were found, which depends on when broadphase boxes were refitted,
// and so on every query's sync; the solver works through them in that order, so without this
// a ray cast that only draws something (a hand placement) would change where bodies end up.
class FilteringDispatcher : public btCollisionDispatcher {
 public:
  using btCollisionDispatcher::btCollisionDispatcher;
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
    return a->checkCollideWith(b) && b->checkCollideWith(a) && PairMatters(a, b);
  }
  void dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info,
                                 btDispatcher* dispatcher) override {
    btCollisionDispatcher::dispatchAllCollisionPairs(pairs, info, dispatcher);
    if (m_manifoldsPtr.size() < 2) return;
    btPersistentManifold** first = &m_manifoldsPtr[0];
    std::stable_sort(
        first, first + m_manifoldsPtr.size(),
        [](const btPersistentManifold* x, const btPersistentManifold* y) { return ObjectsKey(*x) < ObjectsKey(*y); });
    for (int i = 0; i < m_manifoldsPtr.size(); ++i) m_manifoldsPtr[i]->m_index1a = i;  // releaseManifold reads it
  }

 private:
  // Broadphase ids are handed out in the order objects join the world.
  static std::pair<int, int> ObjectsKey(const btPersistentManifold& m) {
    int a = m.getBody0()->getBroadphaseHandle()->getUid(), b = m.getBody1()->getBroadphaseHandle()->getUid();
    return std::minmax(a, b);
  }
};

// Bullet's default pools hold 4,096 contact manifolds and collision algorithms, about 4.4 MB made
// up front. An arena meets a few hundred pairs at most; past the pools Bullet falls back to the heap.
btDefaultCollisionConstructionInfo PoolSizes() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 512;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
  return info;
}

// Walks out of the temporary wrappers Bullet makes for mesh triangles to the shape we own.
ColliderSlot* SlotOfWrapper(const btCollisionObjectWrapper* w) {
  for (; w; w = w->m_parent)
    if (void* p = w->getCollisionShape()->getUserPointer()) return static_cast<ColliderSlot*>(p);
  return nullptr;
}
}  // namespace

PhysicsWorld::PhysicsWorld()
    : engine_(&Engine::Current()),
      config_(std::make_unique<btDefaultCollisionConfiguration>(PoolSizes())),
      dispatcher_(std::make_unique<FilteringDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       config_.get())) {
  world_->setGravity(btVector3(0, 0, 0));  // each body gets its own, see ApplyDragAndGravity
  world_->setForceUpdateAllAabbs(false);   // only awake objects (dynamic bodies) move in a step
  RoundContactAlgorithm::Register(*dispatcher_, roundFirst_, roundSecond_);
  // Broadphase boxes are kept this much (units) larger than their shapes, so a walking character
  // refits the tree every few steps rather than every step; spare pairs this finds cost little.
  // Bullet keeps it in one global: every world of the process shares it (0.3 measured best of
  // 0.05, 0.15 and 0.3).
  gDbvtMargin = 0.3f;
  hook_ = engine_->AddHook(FramePhase::PhysicsStep, [this] { Step(Time::fixedDeltaTime()); });
}

PhysicsWorld::~PhysicsWorld() {
  engine_->RemoveHook(hook_);
  // Objects are gone before services, so normally nothing is left; drop what is, Bullet first.
  for (auto& [order, s] : colliders_) {
    if (s->object) world_->removeCollisionObject(s->object.get());
    s->collider->slot_ = nullptr;
  }
  for (auto& b : bodies_) {
    world_->removeRigidBody(b->body.get());
    b->rigidbody->slot_ = nullptr;
  }
}

ColliderSlot* PhysicsWorld::Resolve(const btCollisionObject* object, int childIndex) {
  const btCollisionShape* shape = object->getCollisionShape();
  if (!shape->isCompound()) return static_cast<ColliderSlot*>(shape->getUserPointer());
  auto* compound = static_cast<const btCompoundShape*>(shape);
  int n = compound->getNumChildShapes();
  if (n == 0) return nullptr;
  if (childIndex < 0 || childIndex >= n) childIndex = 0;
  return static_cast<ColliderSlot*>(compound->getChildShape(childIndex)->getUserPointer());
}

// ------------------------------------------------------------------ joining and leaving

void PhysicsWorld::Join(Collider& c) {
  if (c.slot_) return;
  auto owned = std::make_unique<ColliderSlot>();
  ColliderSlot& s = *owned;
  s.collider = &c;
  s.order = c.GetInstanceID();
  s.shape = c.BuildShape(c.transform().lossyScale());
  if (s.shape) s.shape->shape->setUserPointer(&s);
  c.slot_ = &s;
  c.world_ = this;
  colliders_.emplace(s.order, std::move(owned));

  Rigidbody* rb = c.joinsBodies() ? c.GetComponentInParent<Rigidbody>() : nullptr;
  s.body = rb ? rb->slot_ : nullptr;
  if (s.body) s.body->members.push_back(&s);
  if (s.body && !c.isTrigger())
    RebuildCompound(*s.body);
  else
    AddStandalone(s);
}

void PhysicsWorld::Leave(Collider& c) {
  ColliderSlot* s = c.slot_;
  if (!s) return;
  ForgetPairsOf(s->order);
  if (s->object) {
    world_->removeCollisionObject(s->object.get());
    std::erase_if(standalone_, [s](const Standalone& e) { return e.slot == s; });
  }
  BodySlot* body = s->body;
  bool solid = !s->object;
  if (body) std::erase(body->members, s);
  c.slot_ = nullptr;
  auto owned = std::move(colliders_.at(s->order));
  colliders_.erase(s->order);
  if (body && solid) RebuildCompound(*body);  // after the slot is out of the member list
}

void PhysicsWorld::AddStandalone(ColliderSlot& s) {
  if (!s.shape) return;
  bool trigger = s.collider->isTrigger();
  s.object = std::make_unique<btCollisionObject>();
  s.object->setCollisionShape(s.shape->shape.get());
  s.object->setUserPointer(&s);
  constexpr int kTriggerFlags = btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE;
  s.object->setCollisionFlags(trigger ? kTriggerFlags : btCollisionObject::CF_STATIC_OBJECT);
  // Asleep, Bullet leaves its bounds alone each step; SyncTransforms updates them on a move.
  s.object->forceActivationState(ISLAND_SLEEPING);
  s.synced = PoseOf(s.collider->transform());
  s.object->setWorldTransform(ToBt(s.synced) * s.shape->offset);
  s.object->setInterpolationWorldTransform(s.object->getWorldTransform());
  world_->addCollisionObject(s.object.get(), trigger ? kTrigger : kStatic, trigger ? kEverything : kStaticMask);
  auto after = [](std::uint64_t order, const Standalone& e) { return order < e.slot->order; };
  standalone_.insert(std::upper_bound(standalone_.begin(), standalone_.end(), s.order, after),
                     {&s.collider->transform(), &s});
}

void PhysicsWorld::Join(Rigidbody& rb) {
  if (rb.slot_) return;
  auto owned = std::make_unique<BodySlot>();
  BodySlot& s = *owned;
  s.rigidbody = &rb;
  s.transform = &rb.transform();
  s.order = rb.GetInstanceID();
  s.compound = std::make_unique<btCompoundShape>();
  btRigidBody::btRigidBodyConstructionInfo info(rb.mass(), nullptr, s.compound.get());
  s.body = std::make_unique<btRigidBody>(info);
  s.synced = PoseOf(rb.transform());
  s.body->setWorldTransform(ToBt(s.synced));
  s.body->setInterpolationWorldTransform(s.body->getWorldTransform());
  rb.slot_ = &s;
  rb.world_ = this;
  auto after = [](std::uint64_t order, const std::unique_ptr<BodySlot>& b) { return order < b->order; };
  bodies_.insert(std::upper_bound(bodies_.begin(), bodies_.end(), s.order, after), std::move(owned));
  AddBody(s);
  // Colliders already in the world under this body were static until now: take them over.
  for (Collider* c : rb.GetComponentsInChildren<Collider>())
    if (c->slot_ && !c->slot_->body && c->joinsBodies() && c->GetComponentInParent<Rigidbody>() == &rb) {
      Leave(*c);
      Join(*c);
    }
}

void PhysicsWorld::Leave(Rigidbody& rb) {
  BodySlot* s = rb.slot_;
  if (!s) return;
  std::vector<Collider*> members;
  for (ColliderSlot* m : s->members) members.push_back(m->collider);
  for (Collider* c : members) Leave(*c);
  RemoveBody(*s);
  rb.slot_ = nullptr;
  auto at = std::find_if(bodies_.begin(), bodies_.end(), [s](const auto& b) { return b.get() == s; });
  auto owned = std::move(*at);
  bodies_.erase(at);
  // Colliders still active go on without this body (static, or a body further up).
  for (Collider* c : members)
    if (c->isActiveAndEnabled()) Join(*c);
}

void PhysicsWorld::AddBody(BodySlot& s) {
  Rigidbody& rb = *s.rigidbody;
  btRigidBody& b = *s.body;
  int flags = b.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (rb.isKinematic()) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  b.setCollisionFlags(flags);
  b.setFlags(b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  float mass = rb.isKinematic() ? 0.f : rb.mass();
  btVector3 inertia(0, 0, 0);
  if (mass > 0) {
    btCollisionShape* shape = b.getCollisionShape();
    if (shape != s.compound.get() || s.compound->getNumChildShapes() > 0)
      shape->calculateLocalInertia(mass, inertia);
    else
      inertia = btVector3(1, 1, 1) * (0.4f * mass);  // a unit ball's, for a body without colliders
  }
  b.setMassProps(mass, inertia);
  b.updateInertiaTensor();
  auto axis = [&](RigidbodyConstraints flag) { return HasAny(rb.constraints(), flag) ? 0.f : 1.f; };
  using RC = RigidbodyConstraints;
  b.setLinearFactor({axis(RC::FreezePositionX), axis(RC::FreezePositionY), axis(RC::FreezePositionZ)});
  b.setAngularFactor({axis(RC::FreezeRotationX), axis(RC::FreezeRotationY), axis(RC::FreezeRotationZ)});
  b.setLinearVelocity(b.getLinearVelocity() * b.getLinearFactor());
  b.setAngularVelocity(b.getAngularVelocity() * b.getAngularFactor());
  b.setDamping(0, 0);  // drag is ours, see ApplyDragAndGravity
  // Dynamic bodies never sleep. Kinematic ones sleep like standalone colliders, SyncTransforms
  // updating their bounds when they move, except for a step they travel (see SyncBody).
  b.forceActivationState(rb.isKinematic() ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
  world_->addRigidBody(&b, rb.isKinematic() ? kKinematic : kDynamic, rb.isKinematic() ? kKinematicMask : kEverything);
  b.setGravity(rb.useGravity() && !rb.isKinematic() ? ToBt(gravity) : btVector3(0, 0, 0));
}

void PhysicsWorld::RemoveBody(BodySlot& s) { world_->removeRigidBody(s.body.get()); }

void PhysicsWorld::Reconfigure(BodySlot& s, bool stop) {
  RemoveBody(s);
  if (stop) {
    s.body->setLinearVelocity(btVector3(0, 0, 0));
    s.body->setAngularVelocity(btVector3(0, 0, 0));
  }
  s.body->setInterpolationWorldTransform(s.body->getWorldTransform());
  AddBody(s);
}

void PhysicsWorld::RebuildCompound(BodySlot& s) {
  // A fresh shape (and a remove / add) so no cached contact refers to an old child.
  const btTransform frame = s.body->getWorldTransform() * s.shapeOffset.inverse();
  const btTransform toBody = frame.inverse();
  std::vector<ColliderSlot*> solids;
  for (ColliderSlot* m : s.members)
    if (!m->object && m->shape) solids.push_back(m);
  auto placed = [&toBody](const ColliderSlot& m) {
    return toBody * ToBt(PoseOf(m.collider->transform())) * m.shape->offset;
  };
  auto compound = std::make_unique<btCompoundShape>();
  btCollisionShape* shape = compound.get();
  s.shapeOffset.setIdentity();
  if (solids.size() == 1) {  // the one solid is the body's shape itself, placed by the offset
    s.shapeOffset = placed(*solids[0]);
    shape = solids[0]->shape->shape.get();
  } else {
    for (ColliderSlot* m : solids) compound->addChildShape(placed(*m), m->shape->shape.get());
  }
  RemoveBody(s);
  s.body->setCollisionShape(shape);
  s.body->setWorldTransform(frame * s.shapeOffset);
  s.body->setInterpolationWorldTransform(s.body->getWorldTransform());
  s.compound = std::move(compound);
  AddBody(s);
}

void PhysicsWorld::ForgetPairsOf(std::uint64_t order) {
  std::erase_if(touching_, [order](const auto& p) { return p.first == order || p.second == order; });
}

// ------------------------------------------------------------------ stepping

void PhysicsWorld::SyncBody(BodySlot& s, bool sweep) {
  Pose now = PoseOf(*s.transform);
  if (now == s.synced) return;
  s.synced = now;
  s.body->setWorldTransform(ToBt(now) * s.shapeOffset);
  // A kinematic body asked to travel keeps its old interpolation pose, so Bullet gives it the
  // speed of the move (which it works out only for awake bodies); everything else is a teleport.
  const bool travels = sweep && s.rigidbody->isKinematic();
  if (!travels) s.body->setInterpolationWorldTransform(s.body->getWorldTransform());
  if (s.rigidbody->isKinematic()) s.body->forceActivationState(travels ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  world_->updateSingleAabb(s.body.get());
}

void PhysicsWorld::SyncStandalone(ColliderSlot& s) {
  Pose now = PoseOf(s.collider->transform());
  if (now == s.synced) return;
  s.synced = now;
  s.object->setWorldTransform(ToBt(now) * s.shape->offset);
  s.object->setInterpolationWorldTransform(s.object->getWorldTransform());
  world_->updateSingleAabb(s.object.get());
}

void PhysicsWorld::SyncTransforms() {
  // Bodies always, for their sweep flags; colliders only when some transform changed at all.
  std::uint64_t now = Transform::changeCount();
  for (auto& b : bodies_) {
    bool sweep = std::exchange(b->sweepNext, false);
    if (b->transform->ChangedSince(syncedAt_)) SyncBody(*b, sweep);
  }
  if (now != syncedAt_)
    for (const Standalone& e : standalone_)  // most stand still: checked here, without a call
      if (e.transform->ChangedSince(syncedAt_)) SyncStandalone(*e.slot);
  syncedAt_ = now;
}

void PhysicsWorld::ApplyDragAndGravity(BodySlot& s, float dt) {
  Rigidbody& rb = *s.rigidbody;
  btRigidBody& b = *s.body;
  if (rb.isKinematic()) return;
  b.setGravity(rb.useGravity() ? ToBt(gravity) : btVector3(0, 0, 0));
  if (rb.drag() > 0) b.setLinearVelocity(b.getLinearVelocity() / (1 + rb.drag() * dt));
  if (rb.angularDrag() > 0) b.setAngularVelocity(b.getAngularVelocity() / (1 + rb.angularDrag() * dt));
}

void PhysicsWorld::WriteBack(BodySlot& s) {
  Rigidbody& rb = *s.rigidbody;
  if (rb.isKinematic()) return;
  Transform& t = rb.transform();
  const btTransform w = s.body->getWorldTransform() * s.shapeOffset.inverse();
  t.SetPosition(FromBt(w.getOrigin()));
  // A body that cannot turn keeps its transform's rotation exactly, free of solver round-off.
  if (!rb.freezeRotation()) t.SetRotation(FromBt(w.getRotation()));
  s.synced = PoseOf(t);  // as read back, so only a real change counts as a teleport
}

void PhysicsWorld::Step(float dt) {
  if (dt <= 0) return;
  SyncTransforms();
  for (auto& b : bodies_) ApplyDragAndGravity(*b, dt);
  world_->stepSimulation(dt, 0);  // exactly one step of dt: the engine owns the fixed step
  for (auto& b : bodies_) WriteBack(*b);
  DeliverTriggers();
}

void PhysicsWorld::DeliverTriggers() {
  std::vector<TriggerPair>& current = touchingNext_;  // kept between steps: no allocation per step
  current.clear();
  for (int i = 0; i < dispatcher_->getNumManifolds(); ++i) {
    btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    for (int p = 0; p < m->getNumContacts(); ++p) {
      const btManifoldPoint& pt = m->getContactPoint(p);
      if (pt.getDistance() >= 0) continue;
      // Points of one manifold may belong to different children of a compound.
      ColliderSlot* a = Resolve(m->getBody0(), pt.m_index0);
      ColliderSlot* b = Resolve(m->getBody1(), pt.m_index1);
      if (a && b && ReportsTrigger(*a, *b)) current.push_back(std::minmax(a->order, b->order));
    }
  }
  std::sort(current.begin(), current.end());
  current.erase(std::unique(current.begin(), current.end()), current.end());
  std::vector<std::pair<Ref<Collider>, Ref<Collider>>> entered;
  for (const TriggerPair& key : current)
    if (!std::binary_search(touching_.begin(), touching_.end(), key))
      entered.emplace_back(colliders_.at(key.first)->collider, colliders_.at(key.second)->collider);
  // Recorded before delivery: a handler that switches a collider off forgets its pairs properly.
  touching_.swap(current);
  for (auto& [a, b] : entered) {
    if (a && b) SendToAll(a->gameObject(), *b);
    if (a && b) SendToAll(b->gameObject(), *a);
  }
}

// ------------------------------------------------------------------ queries

namespace {
struct SphereContacts : btCollisionWorld::ContactResultCallback {
  SphereContacts(const btCollisionObject* probe, int mask, bool triggers, bool firstOnly)
      : probe_(probe), mask_(mask), triggers_(triggers), firstOnly_(firstOnly) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (firstOnly_ && !found.empty()) return false;
    return MayPass(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask_, triggers_);
  }
  btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* w0, int, int,
                           const btCollisionObjectWrapper* w1, int, int) override {
    const btCollisionObjectWrapper* other = w0->getCollisionObject() == probe_ ? w1 : w0;
    ColliderSlot* s = SlotOfWrapper(other);
    if (Passes(s, mask_, triggers_)) found.emplace(s->order, s->collider);
    return 0;
  }

  std::map<std::uint64_t, Collider*> found;  // by creation order, each once

 private:
  const btCollisionObject* probe_;
  int mask_;
  bool triggers_;
  bool firstOnly_;
};

std::map<std::uint64_t, Collider*> SphereQuery(btCollisionWorld& world, const Vector3& center, float radius, int mask,
                                               bool triggers, bool firstOnly) {
  btSphereShape sphere(std::max(radius, 0.f));
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
  SphereContacts contacts(&probe, mask, triggers, firstOnly);
  world.contactTest(&probe, contacts);
  return std::move(contacts.found);
}

struct NearestHit : btCollisionWorld::RayResultCallback {
  NearestHit(int mask, bool triggers) : mask_(mask), triggers_(triggers) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return MayPass(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask_, triggers_);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    const btCollisionObject* object = r.m_collisionObject;
    // For a compound, Bullet reports the child's index as the triangle index.
    int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderSlot* s = PhysicsWorld::Resolve(object, child);
    if (!Passes(s, mask_, triggers_) || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = object;
    slot = s;
    normal = normalInWorldSpace ? r.m_hitNormalLocal : object->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    return m_closestHitFraction;
  }

  ColliderSlot* slot = nullptr;
  btVector3 normal{0, 0, 0};

 private:
  int mask_;
  bool triggers_;
};
}  // namespace

bool PhysicsWorld::AnyOnMaskIn(const btVector3& lo, const btVector3& hi, int mask, bool triggers) {
  const btDbvtVolume box = btDbvtVolume::FromMM(lo, hi);
  for (const btDbvt& tree : broadphase_->m_sets) {
    walk_.clear();
    if (tree.m_root) walk_.push_back(tree.m_root);
    while (!walk_.empty()) {
      const btDbvtNode* n = walk_.back();
      walk_.pop_back();
      if (!Intersect(n->volume, box)) continue;
      if (n->isinternal()) {
        walk_.push_back(n->childs[0]);
        walk_.push_back(n->childs[1]);
      } else if (MayPass(
                     static_cast<const btCollisionObject*>(static_cast<btBroadphaseProxy*>(n->data)->m_clientObject),
                     mask, triggers)) {
        return true;
      }
    }
  }
  return false;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, int mask, bool triggers) {
  SyncTransforms();
  std::vector<Collider*> out;
  for (auto& [order, c] : SphereQuery(*world_, center, radius, mask, triggers, false)) out.push_back(c);
  return out;
}

bool PhysicsWorld::CheckSphere(const Vector3& center, float radius, int mask, bool triggers) {
  SyncTransforms();
  return !SphereQuery(*world_, center, radius, mask, triggers, true).empty();
}

bool PhysicsWorld::CheckBounds(const Vector3& lo, const Vector3& hi, int mask, bool triggers) {
  SyncTransforms();
  // The same proxy bounds the ray and contact tests cull with, so nothing they could hit is missed.
  return AnyOnMaskIn(ToBt(glm::min(lo, hi)), ToBt(glm::max(lo, hi)), mask, triggers);
}

// An endless query stops just past the farthest corner of everything in the world, which keeps
// the hit fraction precise.
float PhysicsWorld::QueryLength(const Vector3& origin, float maxDistance) const {
  btVector3 lo, hi;
  broadphase_->getBroadphaseAabb(lo, hi);
  float reach = 0;
  for (int i = 0; i < 8; ++i) {
    Vector3 corner(i & 1 ? hi.x() : lo.x(), i & 2 ? hi.y() : lo.y(), i & 4 ? hi.z() : lo.z());
    reach = std::max(reach, Vec3::Distance(origin, corner));
  }
  return std::min(maxDistance, reach + 1.f);
}

namespace {
// The nearest hit of a swept sphere that passes the mask, skipping the colliders it started in.
struct NearestSweep : btCollisionWorld::ClosestConvexResultCallback {
  NearestSweep(const btVector3& from, const btVector3& to, int mask, bool triggers, std::vector<Collider*> startedIn)
      : ClosestConvexResultCallback(from, to), mask_(mask), triggers_(triggers), startedIn_(std::move(startedIn)) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return MayPass(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask_, triggers_);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderSlot* s = PhysicsWorld::Resolve(r.m_hitCollisionObject, child);
    if (!Passes(s, mask_, triggers_) || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    if (std::find(startedIn_.begin(), startedIn_.end(), s->collider) != startedIn_.end()) return m_closestHitFraction;
    slot = s;
    return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
  }

  ColliderSlot* slot = nullptr;

 private:
  int mask_;
  bool triggers_;
  std::vector<Collider*> startedIn_;
};
}  // namespace

bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                              float maxDistance, int mask, bool triggers) {
  SyncTransforms();
  const Vector3 dir = Vec3::Normalized(direction);
  if (dir == Vec3::zero || !(maxDistance > 0) || !(radius > 0)) return false;
  const float length = QueryLength(origin, maxDistance);
  std::vector<Collider*> startedIn;
  for (auto& [order, c] : SphereQuery(*world_, origin, radius, mask, triggers, false)) startedIn.push_back(c);
  const btSphereShape sphere(radius);
  const btTransform from(btQuaternion::getIdentity(), ToBt(origin)),
      to(btQuaternion::getIdentity(), ToBt(origin + dir * length));
  NearestSweep nearest(from.getOrigin(), to.getOrigin(), mask, triggers, std::move(startedIn));
  world_->convexSweepTest(&sphere, from, to, nearest);
  if (!nearest.slot) return false;
  hit.distance = nearest.m_closestHitFraction * length;
  hit.point = FromBt(nearest.m_hitPointWorld);
  hit.normal = Vec3::Normalized(FromBt(nearest.m_hitNormalWorld));
  hit.collider = nearest.slot->collider;
  return true;
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                           int mask, bool triggers) {
  SyncTransforms();
  Vector3 dir = Vec3::Normalized(direction);
  if (dir == Vec3::zero || !(maxDistance > 0)) return false;
  const float length = QueryLength(origin, maxDistance);
  btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
  NearestHit nearest(mask, triggers);
  world_->rayTest(from, to, nearest);
  if (!nearest.slot) return false;
  hit.distance = nearest.m_closestHitFraction * length;
  hit.point = origin + dir * hit.distance;
  hit.normal = Vec3::Normalized(FromBt(nearest.normal));
  hit.collider = nearest.slot->collider;
  return true;
}

btTransform WorldTransformOf(const ColliderSlot& s) {
  if (s.object) return s.object->getWorldTransform();
  if (s.body->body->getCollisionShape() == s.shape->shape.get()) return s.body->body->getWorldTransform();
  const btCompoundShape& compound = *s.body->compound;
  for (int i = 0; i < compound.getNumChildShapes(); ++i)
    if (compound.getChildShape(i) == s.shape->shape.get())
      return s.body->body->getWorldTransform() * compound.getChildTransform(i);
  return s.body->body->getWorldTransform();
}
