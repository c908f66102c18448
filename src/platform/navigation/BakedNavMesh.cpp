#include "platform/navigation/BakedNavMesh.h"

#include <DetourCommon.h>

#include <algorithm>
#include <limits>
#include <utility>

BakedNavMesh::~BakedNavMesh() {
  dtFreeNavMeshQuery(query_);
  dtFreeNavMesh(mesh_);
}

dtQueryFilter BakedNavMesh::Filter(int areaMask) {
  dtQueryFilter filter;
  filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
  filter.setExcludeFlags(0);
  return filter;
}

int BakedNavMesh::polygonCount() const {
  const dtNavMesh& mesh = *mesh_;
  int count = 0;
  for (int i = 0; i < mesh.getMaxTiles(); ++i)
    if (const dtMeshTile* tile = mesh.getTile(i); tile->header) count += tile->header->polyCount;
  return count;
}

void BakedNavMesh::IndexPolygons() {
  // A few millimetres of slack: heights on the detail surface are interpolated.
  constexpr float kSlack = 1e-3f;  // units
  const dtMeshTile* tile = std::as_const(*mesh_).getTile(0);
  const dtMeshHeader& header = *tile->header;
  polys_.assign(header.polyCount, PolyInfo{});
  for (int i = 0; i < header.polyCount; ++i) {
    const dtPoly& poly = tile->polys[i];
    PolyInfo& info = polys_[i];
    info.lo = info.hi = ToVector(&tile->verts[3 * poly.verts[0]]);
    auto grow = [&info](const float* v) {
      info.lo = glm::min(info.lo, ToVector(v));
      info.hi = glm::max(info.hi, ToVector(v));
    };
    for (int k = 1; k < poly.vertCount; ++k) grow(&tile->verts[3 * poly.verts[k]]);
    if (i < header.detailMeshCount) {
      const dtPolyDetail& detail = tile->detailMeshes[i];
      for (unsigned k = 0; k < detail.vertCount; ++k) grow(&tile->detailVerts[3 * (detail.vertBase + k)]);
    }
    info.lo -= Vector3(kSlack);
    info.hi += Vector3(kSlack);
  }
  // Islands: flood over the links, both ways, so one-way links join islands too.
  std::vector<std::vector<int>> neighbours(polys_.size());
  for (int i = 0; i < header.polyCount; ++i)
    for (unsigned k = tile->polys[i].firstLink; k != DT_NULL_LINK; k = tile->links[k].next) {
      int j = static_cast<int>(mesh_->decodePolyIdPoly(tile->links[k].ref));
      neighbours[i].push_back(j);
      neighbours[j].push_back(i);
    }
  std::vector<bool> seen(polys_.size(), false);
  int island = 0;
  for (size_t start = 0; start < polys_.size(); ++start) {
    if (seen[start]) continue;
    std::vector<int> open{static_cast<int>(start)};
    seen[start] = true;
    while (!open.empty()) {
      int at = open.back();
      open.pop_back();
      polys_[at].island = island;
      for (int next : neighbours[at])
        if (!seen[next]) {
          seen[next] = true;
          open.push_back(next);
        }
    }
    ++island;
  }
}

const BakedNavMesh::PolyInfo& BakedNavMesh::Info(dtPolyRef ref) const {
  return polys_.at(mesh_->decodePolyIdPoly(ref));
}

float BakedNavMesh::BoundsDistanceSqr(dtPolyRef ref, const Vector3& p) const {
  const PolyInfo& info = Info(ref);
  Vector3 gap = glm::max(glm::max(info.lo - p, p - info.hi), Vector3(0));
  return gap.x * gap.x + gap.y * gap.y + gap.z * gap.z;
}

MeshPoint BakedNavMesh::Nearest(const Vector3& p, const Vector3& reach, const dtQueryFilter& filter) {
  MeshPoint found;
  float point[3];
  // Succeeds with ref 0 when nothing lies in the box.
  if (dtStatusFailed(query_->findNearestPoly(Ptr(p), Ptr(reach), &filter, &found.ref, point)))
    found.ref = 0;
  if (found) found.position = ToVector(point);
  return found;
}

NavMeshPathStatus BakedNavMesh::Corridor(const MeshPoint& from, const MeshPoint& to,
                                         const dtQueryFilter& filter, std::vector<dtPolyRef>& polys,
                                         Vector3& end) {
  auto find = [&](const MeshPoint& goal) {
    polys.resize(kMaxPathPolys);
    int count = 0;
    dtStatus status = query_->findPath(from.ref, goal.ref, Ptr(from.position), Ptr(goal.position),
                                       &filter, polys.data(), &count, kMaxPathPolys);
    polys.resize(dtStatusFailed(status) ? 0 : count);
    end = goal.position;
    return !polys.empty() && polys.back() == goal.ref;
  };
  polys.clear();
  if (!from || !to) return NavMeshPathStatus::PathInvalid;
  // Between islands there is no path, and looking for one would visit the whole start island.
  if (Info(from.ref).island == Info(to.ref).island) {
    if (find(to)) return NavMeshPathStatus::PathComplete;
    if (polys.empty()) return NavMeshPathStatus::PathInvalid;
  }
  MeshPoint nearest = NearestReachable(from, to.position, filter);
  if (!nearest || !find(nearest)) polys.clear();  // cut short by the path length limit
  return polys.empty() ? NavMeshPathStatus::PathInvalid : NavMeshPathStatus::PathPartial;
}

MeshPoint BakedNavMesh::NearestReachable(const MeshPoint& from, const Vector3& target,
                                         const dtQueryFilter& filter) {
  constexpr float kWholeMesh = 1e6f;  // units: a search circle that holds every polygon
  std::vector<dtPolyRef> reached(polygonCount());
  int count = 0;
  query_->findPolysAroundCircle(from.ref, Ptr(from.position), kWholeMesh, &filter, reached.data(),
                                nullptr, nullptr, &count, static_cast<int>(reached.size()));
  MeshPoint best;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (int i = 0; i < count; ++i) {
    if (BoundsDistanceSqr(reached[i], target) >= bestDistance) continue;  // cannot come nearer
    float point[3];
    if (dtStatusFailed(query_->closestPointOnPoly(reached[i], Ptr(target), point, nullptr))) continue;
    float d = dtVdistSqr(point, Ptr(target));
    if (d < bestDistance) {
      bestDistance = d;
      best = {reached[i], ToVector(point)};
    }
  }
  return best;
}

std::vector<Vector3> BakedNavMesh::Corners(const Vector3& from, const Vector3& end,
                                           const std::vector<dtPolyRef>& polys) {
  if (polys.empty()) return {};
  std::vector<float> points(3 * kMaxPathPolys);
  int count = 0;
  query_->findStraightPath(Ptr(from), Ptr(end), polys.data(), static_cast<int>(polys.size()),
                           points.data(), nullptr, nullptr, &count, kMaxPathPolys);
  std::vector<Vector3> corners;
  corners.reserve(count);
  for (int i = 0; i < count; ++i) corners.push_back(ToVector(&points[3 * i]));
  return corners;
}

void BakedNavMesh::Plan(const Vector3& from, const Vector3& to, int areaMask, NavMeshPath& path) {
  dtQueryFilter filter = Filter(areaMask);
  MeshPoint start = Nearest(from, NavMesh::kEndpointReach, filter);
  MeshPoint goal = Nearest(to, NavMesh::kEndpointReach, filter);
  std::vector<dtPolyRef> polys;
  Vector3 end;
  NavMeshPathStatus status = Corridor(start, goal, filter, polys, end);
  std::vector<Vector3> corners = Corners(start.position, end, polys);
  if (corners.empty()) status = NavMeshPathStatus::PathInvalid;
  path.Set(std::move(corners), status);
}
