#include "platform/navigation/NavMeshAgent.h"

#include <DetourPathCorridor.h>

#include <cmath>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/navigation/BakedNavMesh.h"
#include "platform/navigation/NavigationService.h"

namespace {
// Goals closer than this to the current one count as the same goal (world units).
constexpr float kSameGoal = 0.05f;
constexpr int kMaxCorners = 15;
// Steering looks this many corners ahead, as Detour's crowd does: string-pulling the whole
// corridor every frame costs more than the rest of the move. A path's end further away than
// that is never within braking distance at these speeds.
constexpr int kSteeringCorners = 3;
constexpr float kMovedEpsilon = 1e-3f;  // units: a larger change of the object was made by others
constexpr float kArrivalSlack = 1e-3f;  // units
// A destination that moved at most this far is followed along the path's end instead of planning
// anew, and a full plan comes after this many follows, so the path drops detours the
// destination has since left.
constexpr float kFollowReach = 1.f;  // units
constexpr int kFollowsPerPlan = 30;
}  // namespace

struct AgentCorridor {
  dtPathCorridor path;
  MeshPoint goal;
  NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
  int follows = 0;  // destination moves followed since the last full plan
  dtQueryFilter areaFilter = BakedNavMesh::Filter(-1);
  int filterMask = -1;
  struct TargetPoint {
    bool valid = false;
    Vector3 target{0};
    std::uint64_t generation = 0;
    int areaMask = 0;
    MeshPoint point;
  } lastTarget;  // SetDestination's last target and its mesh point
  AgentCorridor() { path.init(BakedNavMesh::kMaxPathPolys); }

  // The filter for the agent's area mask, made again only when the mask changes.
  const dtQueryFilter& FilterFor(int areaMask) {
    if (areaMask != filterMask) {
      areaFilter = BakedNavMesh::Filter(areaMask);
      filterMask = areaMask;
    }
    return areaFilter;
  }

  struct Corners {
    Vector3 points[kMaxCorners];
    int count = 0;
    bool end = false;  // the last corner is the path's end
    bool reachesEnd() const { return count > 0 && end; }
    Vector3 operator[](int i) const { return points[i]; }
  };
  Corners FindCorners(const BakedNavMesh& mesh, int maxCorners = kMaxCorners) const {
    Corners c;
    c.count = mesh.PullCorners(path.getPath(), path.getPathCount(), ToVector(path.getPos()), ToVector(path.getTarget()),
                               c.points, maxCorners, c.end);
    return c;
  }
  // Stretches a complete path's end to a goal that moved a little; false when a full plan is due
  // instead (walls between the old and the new end stop the stretch short).
  bool Follow(BakedNavMesh& mesh, const MeshPoint& to, const dtQueryFilter& filter) {
    if (status != NavMeshPathStatus::PathComplete || follows >= kFollowsPerPlan) return false;
    if (Vec3::Distance(to.position, goal.position) > kFollowReach) return false;
    if (!path.moveTargetPosition(Ptr(to.position), &mesh.query(), &filter)) return false;
    if (path.getLastPoly() != to.ref || ToVector(path.getTarget()) != to.position) return false;
    goal = to;
    ++follows;
    return true;
  }
  // Along the corners; infinity when the path runs on beyond them.
  float Length(const Corners& c) const {
    if (!c.reachesEnd()) return std::numeric_limits<float>::infinity();
    float length = 0;
    Vector3 at = ToVector(path.getPos());
    for (int i = 0; i < c.count; ++i) {
      length += Vec3::Distance(at, c[i]);
      at = c[i];
    }
    return length;
  }
};

NavMeshAgent::NavMeshAgent() : corridor_(std::make_unique<AgentCorridor>()) {}
NavMeshAgent::~NavMeshAgent() = default;

NavigationService& NavMeshAgent::service() const {
  // Looked up once: the lookup is a hash of the type's name, and the service outlives the agent.
  if (!service_) service_ = &Engine::Current().Service<NavigationService>();
  return *service_;
}
BakedNavMesh* NavMeshAgent::mesh() const { return service().bakedMesh(); }

void NavMeshAgent::OnEnable() {
  service().Register(*this);
  generation_ = service().generation();
  hasDestination_ = false;
  velocity_ = Vec3::zero;
  placed_ = PlaceAt(transform().position(), NavMesh::kEndpointReach);
}

void NavMeshAgent::OnDisable() {
  service().Unregister(*this);
  placed_ = false;
  hasDestination_ = false;
  velocity_ = Vec3::zero;
}

bool NavMeshAgent::PlaceAt(const Vector3& objectPosition, const Vector3& reach) {
  BakedNavMesh* m = mesh();
  if (!m) return false;
  MeshPoint at = m->Nearest(objectPosition - Vec3::up * baseOffset, reach, corridor_->FilterFor(areaMask),
                            placed_ ? corridor_->path.getFirstPoly() : 0);
  if (!at) return false;
  corridor_->path.reset(at.ref, Ptr(at.position));
  WriteObjectPosition();
  return true;
}

Vector3 NavMeshAgent::followReach() const {
  float across = std::max(radius, 0.1f);
  return {across, std::max(height * 0.5f, 0.1f), across};
}

void NavMeshAgent::WriteObjectPosition() {
  written_ = nextPosition();
  transform().SetPosition(written_);
}

void NavMeshAgent::Sync() {
  if (!isActiveAndEnabled()) return;
  if (generation_ != service().generation()) {  // a new bake: start afresh on it
    generation_ = service().generation();
    hasDestination_ = false;
    velocity_ = Vec3::zero;
    placed_ = PlaceAt(transform().position(), NavMesh::kEndpointReach);
    return;
  }
  Vector3 at = transform().position();
  if (placed_ && Vec3::Distance(at, written_) <= kMovedEpsilon) return;
  // A move that leaves the agent over the polygon it stood on (a fall between ground probes, a
  // nudge) keeps the path, which starts on that polygon all the same.
  if (placed_) {
    const dtQueryFilter& filter = corridor_->FilterFor(areaMask);
    MeshPoint on = mesh()->OnPolygon(corridor_->path.getFirstPoly(), at - Vec3::up * baseOffset, followReach(), filter);
    if (on) {
      corridor_->path.movePosition(Ptr(on.position), &mesh()->query(), &filter);
      WriteObjectPosition();
      return;
    }
  }
  placed_ = PlaceAt(at, followReach());
  if (!placed_) {
    velocity_ = Vec3::zero;
  } else if (hasDestination_) {
    Replan();
  }
}

void NavMeshAgent::Replan() {
  corridor_->follows = 0;
  BakedNavMesh& m = *mesh();
  const dtQueryFilter& filter = corridor_->FilterFor(areaMask);
  MeshPoint from{corridor_->path.getFirstPoly(), ToVector(corridor_->path.getPos())};
  std::vector<dtPolyRef> polys;
  Vector3 end;
  corridor_->status = m.Corridor(from, corridor_->goal, filter, polys, end);
  std::vector<Vector3> corners = m.Corners(from.position, end, polys);
  if (corners.empty()) {
    corridor_->status = NavMeshPathStatus::PathInvalid;
    corridor_->path.reset(from.ref, Ptr(from.position));
    return;
  }
  corridor_->path.setCorridor(Ptr(corners.back()), polys.data(), static_cast<int>(polys.size()));
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
  Sync();
  if (!isOnNavMesh()) return false;
  const dtQueryFilter& filter = corridor_->FilterFor(areaMask);
  // The same target as last time (a pick-up or a drop point held for many frames) has the same
  // mesh point, as long as neither the mesh nor the areas changed.
  AgentCorridor::TargetPoint& last = corridor_->lastTarget;
  if (!(last.valid && last.target == target && last.generation == generation_ && last.areaMask == areaMask))
    last = {true, target, generation_, areaMask,
            mesh()->Nearest(target, NavMesh::kEndpointReach, filter, hasDestination_ ? corridor_->goal.ref : 0)};
  const MeshPoint goal = last.point;
  if (!goal) return false;
  // The same goal again (a chase of a target standing still, often one out of reach): the path
  // already leads to it or to the reachable point nearest it, and planning that again is costly.
  if (hasPath() && goal.ref == corridor_->goal.ref &&
      Vec3::Distance(goal.position, corridor_->goal.position) < kSameGoal)
    return corridor_->status != NavMeshPathStatus::PathInvalid;
  if (hasPath() && corridor_->Follow(*mesh(), goal, filter)) return true;
  corridor_->goal = goal;
  hasDestination_ = true;
  Replan();
  return corridor_->status != NavMeshPathStatus::PathInvalid;
}

Vector3 NavMeshAgent::destination() const { return hasDestination_ ? corridor_->goal.position : nextPosition(); }

bool NavMeshAgent::CalculatePath(const Vector3& target, NavMeshPath& path) {
  Sync();
  path.ClearCorners();
  if (!isOnNavMesh()) return false;
  mesh()->Plan(ToVector(corridor_->path.getPos()), target, areaMask, path);
  return path.status() != NavMeshPathStatus::PathInvalid;
}

bool NavMeshAgent::Warp(const Vector3& position) {
  if (!isActiveAndEnabled() || !PlaceAt(position, NavMesh::kEndpointReach)) return false;
  generation_ = service().generation();
  placed_ = true;
  hasDestination_ = false;
  velocity_ = Vec3::zero;
  return true;
}

void NavMeshAgent::ResetPath() {
  hasDestination_ = false;
  if (placed_) corridor_->path.reset(corridor_->path.getFirstPoly(), corridor_->path.getPos());
}

bool NavMeshAgent::isOnNavMesh() const {
  return placed_ && isActiveAndEnabled() && generation_ == service().generation() && mesh();
}

bool NavMeshAgent::hasPath() const {
  return hasDestination_ && isOnNavMesh() && corridor_->status != NavMeshPathStatus::PathInvalid;
}

NavMeshPathStatus NavMeshAgent::pathStatus() const {
  return hasPath() ? corridor_->status : NavMeshPathStatus::PathInvalid;
}

float NavMeshAgent::remainingDistance() const {
  if (!hasPath()) return 0;
  return corridor_->Length(corridor_->FindCorners(*mesh()));
}

Vector3 NavMeshAgent::nextPosition() const { return ToVector(corridor_->path.getPos()) + Vec3::up * baseOffset; }

void NavMeshAgent::Move(float dt) {
  Sync();
  if (!isOnNavMesh()) return;
  BakedNavMesh& m = *mesh();
  const dtQueryFilter& filter = corridor_->FilterFor(areaMask);
  Vector3 from = ToVector(corridor_->path.getPos());

  // Steer toward the next corner; brake so as to stop stoppingDistance short of the end.
  Vector3 desired(0);
  float untilStop = std::numeric_limits<float>::infinity();  // along the path
  AgentCorridor::Corners corners;
  if (hasPath() && !isStopped_) {
    corners = corridor_->FindCorners(m, kSteeringCorners);
    if (corners.reachesEnd()) untilStop = corridor_->Length(corners) - stoppingDistance;
    if (corners.count > 0 && untilStop > kArrivalSlack) {
      Vector3 toCorner = corners[0] - from;
      toCorner.y = 0;
      float top = speed;
      if (autoBraking && std::isfinite(untilStop)) top = std::min(top, std::sqrt(2 * acceleration * untilStop));
      desired = Vec3::Normalized(toCorner) * top;
    }
  }
  velocity_ = Vec3::MoveTowards(velocity_, desired, acceleration * dt);
  Vector3 step = velocity_ * dt;
  // The last stretch: never past the stopping point.
  if (corners.count == 1 && std::isfinite(untilStop) && Vec3::Magnitude(step) >= untilStop) {
    step = Vec3::Normalized(corners[0] - from) * std::max(untilStop, 0.f);
    velocity_ = Vec3::zero;
  }
  if (Vec3::Magnitude(step) < 1e-6f) {
    velocity_ = Vec3::zero;
    return;
  }
  if (corners.count > 1)
    corridor_->path.optimizePathVisibility(Ptr(corners[1]), 30 * std::max(radius, 0.1f), &m.query(), &filter);
  Vector3 target = from + step;
  corridor_->path.movePosition(Ptr(target), &m.query(), &filter);
  Vector3 to = ToVector(corridor_->path.getPos());
  if (velocity_ != Vec3::zero) velocity_ = (to - from) / dt;  // what the walls let through

  if (updateRotation) {
    Vector3 flat(to.x - from.x, 0, to.z - from.z);
    if (Vec3::Magnitude(flat) > 1e-4f)
      transform().SetRotation(Quat::RotateTowards(transform().rotation(), Quat::LookRotation(flat), angularSpeed * dt));
  }
  WriteObjectPosition();
}
