#include "platform/navigation/BakedNavMesh.h"

#include <DetourCommon.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {
// The filter's test of a polygon's flags (Detour keeps its own out of the library's exports).
bool Admits(const dtQueryFilter& filter, const dtPoly& poly) {
  return (poly.flags & filter.getIncludeFlags()) && !(poly.flags & filter.getExcludeFlags());
}
}  // namespace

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
  // Portals, for string-pulling: with one tile and no off-mesh links, every link is an edge
  // shared with the linked polygon, its ends in the polygon's own winding. Islands: a flood
  // over the links, both ways, so one-way links join islands too.
  portals_.clear();
  std::vector<std::vector<int>> neighbours(polys_.size());
  for (int i = 0; i < header.polyCount; ++i) {
    const dtPoly& poly = tile->polys[i];
    polys_[i].firstPortal = static_cast<int>(portals_.size());
    for (unsigned k = poly.firstLink; k != DT_NULL_LINK; k = tile->links[k].next) {
      const dtLink& link = tile->links[k];
      portals_.push_back({link.ref, ToVector(&tile->verts[3 * poly.verts[link.edge]]),
                          ToVector(&tile->verts[3 * poly.verts[(link.edge + 1) % poly.vertCount]])});
      int j = static_cast<int>(mesh_->decodePolyIdPoly(link.ref));
      neighbours[i].push_back(j);
      neighbours[j].push_back(i);
    }
    polys_[i].portalCount = static_cast<int>(portals_.size()) - polys_[i].firstPortal;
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

MeshPoint BakedNavMesh::OnPolygon(dtPolyRef ref, const Vector3& p, const Vector3& reach,
                                  const dtQueryFilter& filter) const {
  const dtMeshTile* tile = nullptr;
  const dtPoly* poly = nullptr;
  if (!ref || dtStatusFailed(mesh_->getTileAndPolyByRef(ref, &tile, &poly)) || !Admits(filter, *poly)) return {};
  float point[3];
  bool over = false;
  if (dtStatusSucceed(query_->closestPointOnPoly(ref, Ptr(p), point, &over)) && over &&
      std::abs(point[1] - p.y) <= std::min(tile->header->walkableClimb, reach.y))
    return {ref, ToVector(point)};
  return {};
}

MeshPoint BakedNavMesh::Nearest(const Vector3& p, const Vector3& reach, const dtQueryFilter& filter, dtPolyRef hint) {
  if (MeshPoint on = OnPolygon(hint, p, reach, filter)) return on;
  MeshPoint found;
  float point[3];
  // Succeeds with ref 0 when nothing lies in the box.
  if (dtStatusFailed(query_->findNearestPoly(Ptr(p), Ptr(reach), &filter, &found.ref, point))) found.ref = 0;
  if (found) found.position = ToVector(point);
  return found;
}

NavMeshPathStatus BakedNavMesh::Corridor(const MeshPoint& from, const MeshPoint& to, const dtQueryFilter& filter,
                                         std::vector<dtPolyRef>& polys, Vector3& end) {
  auto find = [&](const MeshPoint& goal) {
    polys.resize(kMaxPathPolys);
    int count = 0;
    dtStatus status = query_->findPath(from.ref, goal.ref, Ptr(from.position), Ptr(goal.position), &filter,
                                       polys.data(), &count, kMaxPathPolys);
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

MeshPoint BakedNavMesh::NearestReachable(const MeshPoint& from, const Vector3& target, const dtQueryFilter& filter) {
  // What the start reaches is its island (one tile, one area: every link goes both ways), less
  // the polygons the filter refuses, which with one area is all of them or none.
  const dtMeshTile* tile = std::as_const(*mesh_).getTile(0);
  const dtPolyRef base = mesh_->getPolyRefBase(tile);
  const int island = Info(from.ref).island;
  MeshPoint best;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (int i = 0; i < static_cast<int>(polys_.size()); ++i) {
    const dtPolyRef ref = base | static_cast<dtPolyRef>(i);
    if (ref != from.ref && (polys_[i].island != island || !Admits(filter, tile->polys[i]))) continue;
    if (BoundsDistanceSqr(ref, target) >= bestDistance) continue;  // cannot come nearer
    float point[3];
    if (dtStatusFailed(query_->closestPointOnPoly(ref, Ptr(target), point, nullptr))) continue;
    float d = dtVdistSqr(point, Ptr(target));
    if (d < bestDistance) {
      bestDistance = d;
      best = {ref, ToVector(point)};
    }
  }
  return best;
}

std::vector<Vector3> BakedNavMesh::Corners(const Vector3& from, const Vector3& end,
                                           const std::vector<dtPolyRef>& polys) {
  if (polys.empty()) return {};
  std::vector<float> points(3 * kMaxPathPolys);
  int count = 0;
  query_->findStraightPath(Ptr(from), Ptr(end), polys.data(), static_cast<int>(polys.size()), points.data(), nullptr,
                           nullptr, &count, kMaxPathPolys);
  std::vector<Vector3> corners;
  corners.reserve(count);
  for (int i = 0; i < count; ++i) corners.push_back(ToVector(&points[3 * i]));
  return corners;
}

namespace {
// Twice the signed area of the triangle a, b, c seen from above, in Detour's orientation.
float Area2D(const Vector3& a, const Vector3& b, const Vector3& c) {
  return (c.x - a.x) * (b.z - a.z) - (b.x - a.x) * (c.z - a.z);
}
bool SamePoint(const Vector3& a, const Vector3& b) {
  constexpr float kSame = 1.f / 16384;  // units, as Detour's funnel compares points
  return glm::dot(a - b, a - b) < kSame * kSame;
}
}  // namespace

bool BakedNavMesh::FindPortal(dtPolyRef from, dtPolyRef to, Vector3& left, Vector3& right) const {
  const unsigned index = mesh_->decodePolyIdPoly(from);
  if (index >= polys_.size()) return false;
  const PolyInfo& info = polys_[index];
  for (int k = info.firstPortal; k < info.firstPortal + info.portalCount; ++k)
    if (portals_[k].to == to) {
      left = portals_[k].left;
      right = portals_[k].right;
      return true;
    }
  return false;
}

int BakedNavMesh::PullCorners(const dtPolyRef* polys, int count, const Vector3& from, const Vector3& end,
                              Vector3* corners, int maxCorners, bool& reachesEnd) const {
  reachesEnd = false;
  int written = 0;
  // As Detour appends a vertex: one equal to the last is merged into it. A corner on the end
  // itself (a partial path can end on a polygon's vertex) is the end.
  auto add = [&](const Vector3& p, bool isEnd) {
    isEnd = isEnd || SamePoint(p, end);
    if (written > 0 && SamePoint(corners[written - 1], p)) {
      reachesEnd = reachesEnd || isEnd;
      return;
    }
    if (written == maxCorners) return;
    corners[written++] = p;
    reachesEnd = isEnd;
  };
  Vector3 apex = from, left = from, right = from;
  int leftIndex = 0, rightIndex = 0;
  bool broken = false;  // two polygons of the corridor do not touch: it leads no further
  for (int i = 0; i < count && written < maxCorners; ++i) {
    Vector3 l = end, r = end;
    if (i + 1 < count) {
      if (!FindPortal(polys[i], polys[i + 1], l, r)) {
        broken = true;
        break;
      }
      // A start on the first portal itself would make a degenerate funnel: take the next one.
      float t = 0;
      if (i == 0 && dtDistancePtSegSqr2D(Ptr(apex), Ptr(l), Ptr(r), t) < 1e-6f) continue;
    }
    if (Area2D(apex, right, r) <= 0) {  // the right side narrows
      if (SamePoint(apex, right) || Area2D(apex, left, r) > 0) {
        right = r;
        rightIndex = i;
      } else {  // past the left side: its end is a corner, and the funnel starts again there
        add(left, false);
        apex = right = left;
        i = rightIndex = leftIndex;
        continue;
      }
    }
    if (Area2D(apex, left, l) >= 0) {  // the left side narrows
      if (SamePoint(apex, left) || Area2D(apex, right, l) < 0) {
        left = l;
        leftIndex = i;
      } else {
        add(right, false);
        apex = left = right;
        i = leftIndex = rightIndex;
        continue;
      }
    }
  }
  if (written < maxCorners && !broken) add(end, true);
  // As the corridor does: corners within a centimetre of the start (across) are dropped.
  constexpr float kNear = 0.01f;  // units
  int skip = 0;
  auto across = [&from](const Vector3& p) { return Vector3(p.x - from.x, 0, p.z - from.z); };
  while (skip < written && glm::dot(across(corners[skip]), across(corners[skip])) <= kNear * kNear) ++skip;
  if (skip == written) reachesEnd = false;
  std::copy(corners + skip, corners + written, corners);
  return written - skip;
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
