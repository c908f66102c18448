// Recast bake: voxelise the triangles, keep the spans an agent fits on, carve regions, trace
// them into polygons and hand those to Detour as one tile.
#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <utility>

#include "platform/navigation/BakedNavMesh.h"
#include "platform/navigation/NavMeshBakeBudget.h"

namespace {

// Detour refuses to pack polygons wider than its own DT_VERTS_PER_POLYGON, which is 6, so this
// cannot be raised alone.
constexpr int kMaxVertsPerPoly = 6;
constexpr int kQueryNodes = 4096;
constexpr unsigned short kWalkableFlag = 1 << 0;  // bit of the "Walkable" area in area masks

template <class T, void (*Free)(T*)>
struct RecastDeleter {
  void operator()(T* p) const { Free(p); }
};
template <class T, void (*Free)(T*)>
using RecastPtr = std::unique_ptr<T, RecastDeleter<T, Free>>;

using Heightfield = RecastPtr<rcHeightfield, rcFreeHeightField>;
using CompactHeightfield = RecastPtr<rcCompactHeightfield, rcFreeCompactHeightfield>;
using ContourSet = RecastPtr<rcContourSet, rcFreeContourSet>;
using PolyMesh = RecastPtr<rcPolyMesh, rcFreePolyMesh>;
using PolyMeshDetail = RecastPtr<rcPolyMeshDetail, rcFreePolyMeshDetail>;

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Returns the reason to refuse the input, or an empty string. An in-range index proves that a
// vertex exists, so MakeConfig may take g.vertices[0] without asking again.
std::string CheckInput(const NavMeshGeometry& g, const NavMeshBuildSettings& s) {
  if (g.indices.empty() || g.indices.size() % 3 != 0) return "no triangles";
  for (int i : g.indices)
    if (i < 0 || i >= static_cast<int>(g.vertices.size())) return "a triangle index is out of range";
  for (const Vector3& v : g.vertices)
    if (!Finite(v)) return "a vertex is not a finite number";
  // Written as a negated list of wanted conditions so that NaN, for which these comparisons are
  // false, is refused too.
  if (!(s.cellSize > 0 && s.cellHeight > 0 && s.agentRadius >= 0 && s.agentHeight > 0 && s.agentMaxClimb >= 0 &&
        s.agentMaxSlope > 0 && s.agentMaxSlope < 90 && s.minRegionArea >= 0))
    return "the bake settings are out of range";
  return {};
}

rcConfig MakeConfig(const NavMeshGeometry& g, const NavMeshBuildSettings& s) {
  rcConfig c{};
  c.cs = s.cellSize;
  c.ch = s.cellHeight;
  c.walkableSlopeAngle = s.agentMaxSlope;
  // Sizes in whole cells, each rounded against the agent: with cells of 0.5, a height of 1.75
  // becomes 4, a climb of 0.75 becomes 1 and a radius of 0.75 becomes 2.
  c.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / c.ch));
  c.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / c.ch));
  c.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / c.cs));
  // In cells. The max keeps a limit of 8 for a zero radius, since Recast takes a zero length as no
  // limit.
  c.maxEdgeLen = 8 * std::max(c.walkableRadius, 1);
  c.maxSimplificationError = 1.3f;
  c.minRegionArea = static_cast<int>(s.minRegionArea / (c.cs * c.cs));
  c.mergeRegionArea = 400;  // cells: small regions join a neighbour (fewer, larger polygons)
  c.maxVertsPerPoly = kMaxVertsPerPoly;
  c.detailSampleDist = 6 * c.cs;
  c.detailSampleMaxError = c.ch;
  rcCalcBounds(&g.vertices[0].x, static_cast<int>(g.vertices.size()), c.bmin, c.bmax);
  c.bmax[1] += s.agentHeight;  // headroom above the highest floor
  // A cell of margin: Recast 1.5.1 reads past a grid with no width (a flat vertical triangle).
  for (int axis : {0, 2}) {
    // A triangle standing at x = 3 with cells of 0.5 gets bounds 2.5 to 3.5 and so a width of 2.
    // NavMeshBakeBudget::Estimate counts the same margin, so change both together.
    c.bmin[axis] -= c.cs;
    c.bmax[axis] += c.cs;
  }
  rcCalcGridSize(c.bmin, c.bmax, c.cs, &c.width, &c.height);
  return c;
}

// Walkable when given as walkable and flat enough, whichever way the triangle faces. Geometry
// filled in by hand without flags counts as walkable.
std::vector<unsigned char> TriangleAreas(const NavMeshGeometry& g, float maxSlope) {
  // The upward part of a unit normal is the cosine of the slope: a limit of 60 degrees asks for at
  // least 0.5.
  const float minUp = std::cos(maxSlope * Mathf::Deg2Rad);
  std::vector<unsigned char> areas(g.indices.size() / 3, RC_NULL_AREA);
  for (size_t t = 0; t < areas.size(); ++t) {
    const Vector3& a = g.vertices[g.indices[3 * t]];
    Vector3 n = glm::cross(g.vertices[g.indices[3 * t + 1]] - a, g.vertices[g.indices[3 * t + 2]] - a);
    float len = glm::length(n);
    bool allowed = t >= g.walkable.size() || g.walkable[t];
    // The length test drops triangles without area before the division. A refused triangle keeps
    // RC_NULL_AREA but is still rasterised, so it blocks the agent without carrying it.
    if (allowed && len > 1e-12f && std::abs(n.y) / len >= minUp) areas[t] = RC_WALKABLE_AREA;
  }
  return areas;
}

}  // namespace

// Each failure returns null with a reason in `error`. The Recast buffers belong to smart pointers,
// so the early returns free them; only the packed tile is freed by hand.
std::unique_ptr<BakedNavMesh> BakedNavMesh::Bake(const NavMeshGeometry& g, const NavMeshBuildSettings& s,
                                                 std::string& error) {
  error = CheckInput(g, s);
  if (!error.empty()) return nullptr;
  // Estimate follows the triangle indices unchecked, so this must stay after CheckInput, and ahead
  // of the first Recast allocation to be of use.
  if (std::string over = NavMeshBakeBudget::Excess(NavMeshBakeBudget::Estimate(g, s)); !over.empty()) {
    error = "the bake would be too large: " + over;
    return nullptr;
  }
  rcConfig c = MakeConfig(g, s);

  rcContext ctx(false);
  Heightfield solid(rcAllocHeightfield());
  if (!rcCreateHeightfield(&ctx, *solid, c.width, c.height, c.bmin, c.bmax, c.cs, c.ch)) {
    error = "out of memory for the height field";
    return nullptr;
  }
  std::vector<unsigned char> areas = TriangleAreas(g, s.agentMaxSlope);
  // The vertices are passed as one run of floats, which needs Vector3 to be exactly three floats.
  // The climb lets merged spans with tops that close keep the walkable mark.
  if (!rcRasterizeTriangles(&ctx, &g.vertices[0].x, static_cast<int>(g.vertices.size()), g.indices.data(), areas.data(),
                            static_cast<int>(areas.size()), *solid, c.walkableClimb)) {
    error = "out of memory while voxelising";
    return nullptr;
  }
  // This filter can only make spans walkable, by forgiving small steps; the next two take the mark
  // away at ledges and under low ceilings. Run later, it could restore spans they had removed.
  rcFilterLowHangingWalkableObstacles(&ctx, c.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, c.walkableHeight, c.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, c.walkableHeight, *solid);

  CompactHeightfield chf(rcAllocCompactHeightfield());
  ContourSet contours(rcAllocContourSet());
  PolyMesh polys(rcAllocPolyMesh());
  PolyMeshDetail detail(rcAllocPolyMeshDetail());
  // Each step reads what earlier ones produced, and && stops at the first failure. Erosion has to
  // precede the distance field and the regions, which then see only cells where the agent's centre
  // fits.
  bool built = rcBuildCompactHeightfield(&ctx, c.walkableHeight, c.walkableClimb, *solid, *chf) &&
               rcErodeWalkableArea(&ctx, c.walkableRadius, *chf) && rcBuildDistanceField(&ctx, *chf) &&
               rcBuildRegions(&ctx, *chf, 0, c.minRegionArea, c.mergeRegionArea) &&
               rcBuildContours(&ctx, *chf, c.maxSimplificationError, c.maxEdgeLen, *contours) &&
               rcBuildPolyMesh(&ctx, *contours, c.maxVertsPerPoly, *polys) &&
               rcBuildPolyMeshDetail(&ctx, *polys, *chf, c.detailSampleDist, c.detailSampleMaxError, *detail);
  if (!built) {
    error = "Recast could not build the mesh";
    return nullptr;
  }
  // An empty mesh counts as success above, and Detour would refuse it without saying why.
  if (polys->npolys == 0) {
    error = "no walkable surface (check the slope limit and the agent size)";
    return nullptr;
  }
  // Vertex indices are 16 bits wide, and Recast keeps 0xffff as its null index.
  if (polys->nverts >= 0xffff) {
    error = "too many mesh vertices for one tile; use a larger cell size";
    return nullptr;
  }
  for (int i = 0; i < polys->npolys; ++i) {
    // The flag is derived from Recast's area, so it must be set before the next line overwrites
    // that area. Detour's default query filter skips polygons with no flags.
    polys->flags[i] = polys->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;
    polys->areas[i] = NavMesh::WalkableArea;
  }

  dtNavMeshCreateParams p;
  std::memset(&p, 0, sizeof(p));
  p.verts = polys->verts;
  p.vertCount = polys->nverts;
  p.polys = polys->polys;
  p.polyAreas = polys->areas;
  p.polyFlags = polys->flags;
  p.polyCount = polys->npolys;
  p.nvp = polys->nvp;
  p.detailMeshes = detail->meshes;
  p.detailVerts = detail->verts;
  p.detailVertsCount = detail->nverts;
  p.detailTris = detail->tris;
  p.detailTriCount = detail->ntris;
  // World units, not the cell counts that MakeConfig put in c.
  p.walkableHeight = s.agentHeight;
  p.walkableRadius = s.agentRadius;
  p.walkableClimb = s.agentMaxClimb;
  rcVcopy(p.bmin, polys->bmin);
  rcVcopy(p.bmax, polys->bmax);
  p.cs = c.cs;
  p.ch = c.ch;
  p.buildBvTree = true;

  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&p, &data, &size)) {
    error = "Detour could not pack the mesh";
    return nullptr;
  }
  // FromTile copies the bytes, so the packed buffer is freed here whether loading worked or not.
  std::unique_ptr<BakedNavMesh> baked = FromTile({data, static_cast<size_t>(size)}, error);
  dtFree(data);
  return baked;
}

std::unique_ptr<BakedNavMesh> BakedNavMesh::FromTile(std::span<const unsigned char> tile, std::string& error) {
  if (tile.size() < sizeof(dtMeshHeader) || tile.size() > static_cast<size_t>(INT_MAX)) {
    error = "the tile is " + std::to_string(tile.size()) + " bytes, not a Detour tile";
    return nullptr;
  }
  // Detour writes its links into the tile and frees it with the mesh, so it gets its own copy.
  auto* data = static_cast<unsigned char*>(dtAlloc(tile.size(), DT_ALLOC_PERM));
  if (!data) {
    error = "out of memory for the tile";
    return nullptr;
  }
  std::memcpy(data, tile.data(), tile.size());
  std::unique_ptr<BakedNavMesh> baked(new BakedNavMesh());
  baked->mesh_ = dtAllocNavMesh();
  baked->query_ = dtAllocNavMeshQuery();
  // Detour owns the tile only once init succeeds, so a failure frees it here. After that the mesh
  // frees it, and the query failure below must not.
  if (dtStatusFailed(baked->mesh_->init(data, static_cast<int>(tile.size()), DT_TILE_FREE_DATA))) {
    dtFree(data);
    error = "Detour could not load the mesh";
    return nullptr;
  }
  if (dtStatusFailed(baked->query_->init(baked->mesh_, kQueryNodes))) {
    error = "Detour could not set up queries";
    return nullptr;
  }
  baked->IndexPolygons();
  return baked;
}

// The bake makes a single tile, so it sits in slot 0. Detour's public getTile is the const one,
// hence as_const. The span points into the mesh's own memory and must not outlive it.
std::span<const unsigned char> BakedNavMesh::tileData() const {
  const dtMeshTile* tile = std::as_const(*mesh_).getTile(0);
  return {tile->data, static_cast<size_t>(tile->dataSize)};
}
