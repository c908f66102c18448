#pragma once
// The Detour side of a baked navmesh, shared by the navigation library's sources. Not for game
// code: it carries Detour types.
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshBuildSettings.h"
#include "platform/navigation/NavMeshGeometry.h"
#include "platform/navigation/NavMeshPath.h"

// A point on the mesh and its polygon; ref 0 when none was found.
struct MeshPoint {
  dtPolyRef ref = 0;
  Vector3 position{0};
  explicit operator bool() const { return ref != 0; }
};

class BakedNavMesh {
 public:
  static constexpr int kMaxPathPolys = 256;

  // Null with `error` set when the geometry gives no walkable mesh.
  static std::unique_ptr<BakedNavMesh> Bake(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings,
                                            std::string& error);
  // A mesh from the bytes of a tile that tileData() gave, checked by the caller (NavMeshBakeFile.h
  // checks stored ones); the bytes are copied. Null with `error` set when Detour refuses them.
  static std::unique_ptr<BakedNavMesh> FromTile(std::span<const unsigned char> tile, std::string& error);
  ~BakedNavMesh();
  BakedNavMesh(const BakedNavMesh&) = delete;
  BakedNavMesh& operator=(const BakedNavMesh&) = delete;

  static dtQueryFilter Filter(int areaMask);
  dtNavMeshQuery& query() { return *query_; }
  int polygonCount() const;
  // Detour's bytes of the one tile, with the links it built on loading (it builds them again
  // when the bytes are loaded, the same way): what a stored bake keeps.
  std::span<const unsigned char> tileData() const;

  // The nearest mesh point inside a box of half extents `reach` around `p`. `hint`, a polygon
  // the answer is likely on (the last one's), is tried first; the answer is the same either way.
  MeshPoint Nearest(const Vector3& p, const Vector3& reach, const dtQueryFilter& filter, dtPolyRef hint = 0);
  // The point of polygon `ref` under or over `p`, when `p` lies over it within climbing height
  // (and `reach`): then no other polygon is as near. Empty otherwise. One polygon is cheap to
  // test where a search of all within reach is not.
  MeshPoint OnPolygon(dtPolyRef ref, const Vector3& p, const Vector3& reach, const dtQueryFilter& filter) const;
  // The polygons from `from` toward `to`: complete; partial, ending at the reachable point
  // nearest to `to` (written to `end`); or invalid (empty).
  NavMeshPathStatus Corridor(const MeshPoint& from, const MeshPoint& to, const dtQueryFilter& filter,
                             std::vector<dtPolyRef>& polys, Vector3& end);
  // The corners of a corridor, string-pulled, from `from` to `end` on its last polygon.
  std::vector<Vector3> Corners(const Vector3& from, const Vector3& end, const std::vector<dtPolyRef>& polys);
  // The first corners (at most `maxCorners`) of a corridor string-pulled from `from`, on its
  // first polygon, to `end`, on its last: the funnel of Detour's straight path, without its
  // clamping of both ends onto their polygons (a corridor keeps them there) and without off-mesh
  // links (this mesh has none). The start itself is not a corner. `reachesEnd` says whether the
  // last corner written is `end`; a corridor with a gap between two polygons stops there, short
  // of its end.
  int PullCorners(const dtPolyRef* polys, int count, const Vector3& from, const Vector3& end, Vector3* corners,
                  int maxCorners, bool& reachesEnd) const;
  // Both of the above, for the path queries.
  void Plan(const Vector3& from, const Vector3& to, int areaMask, NavMeshPath& path);

 private:
  BakedNavMesh() = default;
  // Fills `polys_` from the baked tile; the bake calls it once.
  void IndexPolygons();
  // An edge shared with a neighbour, its ends as seen from this polygon (Detour's portal).
  struct Portal {
    dtPolyRef to = 0;
    Vector3 left{0}, right{0};
  };
  struct PolyInfo {
    Vector3 lo{0}, hi{0};                  // bounds of the polygon and its detail surface
    int firstPortal = 0, portalCount = 0;  // in `portals_`
    int island = 0;                        // polygons of one island are linked to each other, to no other
  };
  const PolyInfo& Info(dtPolyRef ref) const;
  // The edge polygon `from` shares with `to`, its ends as seen walking from `from`; false when
  // they are not neighbours.
  bool FindPortal(dtPolyRef from, dtPolyRef to, Vector3& left, Vector3& right) const;
  // The square of the distance from `p` to the polygon's bounds: no point on it is nearer.
  float BoundsDistanceSqr(dtPolyRef ref, const Vector3& p) const;
  // Detour ends a partial corridor at the polygon whose entry edge came nearest, which can be
  // far along a long edge; this searches every polygon the start reaches instead.
  MeshPoint NearestReachable(const MeshPoint& from, const Vector3& target, const dtQueryFilter& filter);
  dtNavMesh* mesh_ = nullptr;
  dtNavMeshQuery* query_ = nullptr;
  std::vector<PolyInfo> polys_;  // by polygon index in the one tile
  std::vector<Portal> portals_;  // every polygon's, one run per polygon
};

inline const float* Ptr(const Vector3& v) { return &v.x; }
inline Vector3 ToVector(const float* p) { return {p[0], p[1], p[2]}; }
