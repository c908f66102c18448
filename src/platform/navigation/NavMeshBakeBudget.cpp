/*
 * Prices a bake from its triangles alone, before a voxel grid exists, and words a refusal when the
 * price is too high. Estimate lays out a floor grid with the bake's margin, sums a span count per
 * triangle, then spreads those counts over blocks of columns to find how deeply the floors are
 * stacked. Excess compares the result with the limits and lists those passed. Nothing is kept
 * between calls, and the triangle indices are followed unchecked, so the input has to be validated
 * first.
 */
#include "platform/navigation/NavMeshBakeBudget.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace NavMeshBakeBudget {
namespace {
constexpr int kBlock = 32;  // columns along a side of a block for the layer count
// Per column: a span pointer and a compact cell; per span: Recast's span, compact span, area,
// distance and region buffers.
constexpr std::uint64_t kBytesPerColumn = 12;
// A bake at both the column and the span limit costs 48,000,000 + 480,000,000 = 528,000,000 bytes,
// just under the 536,870,912 of kMaxBytes, so raising any of these numbers can make memory the
// tighter limit.
constexpr std::uint64_t kBytesPerSpan = 40;

struct Plan {
  double minX, minZ, cell;
  std::int64_t width, depth;
};

// The spans one triangle rasterises into, from its plan (x, z) area and outline.
double TriangleSpans(const Vector3& a, const Vector3& b, const Vector3& c, double cell) {
  const double area =
      std::abs((double(b.x) - a.x) * (double(c.z) - a.z) - (double(c.x) - a.x) * (double(b.z) - a.z)) / 2;
  auto edge = [](const Vector3& p, const Vector3& q) { return std::hypot(double(q.x) - p.x, double(q.z) - p.z); };
  // A floor triangle with sides 3, 4 and 5 and cells of 0.5 gives 6 / 0.25 + 12 / 1 + 1 = 37. A
  // wall 4 long has no plan area, but its outline runs there and back, 8 units, giving 8 + 1 = 9.
  return area / (cell * cell) + (edge(a, b) + edge(b, c) + edge(c, a)) / (2 * cell) + 1;
}

std::string Gigabytes(std::uint64_t bytes) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f GB", double(bytes) / double(1ull << 30));
  return text;
}
}  // namespace

NavMeshBakeCost Estimate(const NavMeshGeometry& g, const NavMeshBuildSettings& s) {
  NavMeshBakeCost cost;
  if (g.vertices.empty() || !(s.cellSize > 0)) return cost;
  Vector3 lo = g.vertices[0], hi = g.vertices[0];
  for (const Vector3& v : g.vertices) {
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  const double cell = s.cellSize;
  // The bake's grid has a cell of margin on each side.
  const Plan plan{lo.x - cell, lo.z - cell, cell, std::int64_t(std::ceil((double(hi.x) - lo.x) / cell)) + 2,
                  std::int64_t(std::ceil((double(hi.z) - lo.z) / cell)) + 2};
  cost.columns = plan.width * plan.depth;

  std::vector<double> perTriangle;
  double spans = 0;
  for (size_t t = 0; t + 2 < g.indices.size(); t += 3) {
    const double n =
        TriangleSpans(g.vertices[g.indices[t]], g.vertices[g.indices[t + 1]], g.vertices[g.indices[t + 2]], cell);
    perTriangle.push_back(n);
    spans += n;
  }
  // Kept under the 64-bit maximum, as converting a larger double is undefined.
  cost.spans = std::int64_t(std::min(spans, 9e18));
  cost.bytes = std::uint64_t(cost.columns) * kBytesPerColumn + std::uint64_t(cost.spans) * kBytesPerSpan;
  if (cost.columns > kMaxColumns) return cost;  // too large to lay blocks over, and refused anyway

  // Each triangle's spans spread evenly over the columns of its plan's bounding box.
  const std::int64_t blocksX = (plan.width + kBlock - 1) / kBlock, blocksZ = (plan.depth + kBlock - 1) / kBlock;
  std::vector<double> blockSpans(size_t(blocksX * blocksZ), 0);
  auto column = [&](double at, double origin, std::int64_t count) {
    return std::clamp<std::int64_t>(std::int64_t(std::floor((at - origin) / cell)), 0, count - 1);
  };
  for (size_t t = 0; t < perTriangle.size(); ++t) {
    const Vector3* v[3] = {&g.vertices[g.indices[3 * t]], &g.vertices[g.indices[3 * t + 1]],
                           &g.vertices[g.indices[3 * t + 2]]};
    const std::int64_t x0 = column(std::min({v[0]->x, v[1]->x, v[2]->x}), plan.minX, plan.width);
    const std::int64_t x1 = column(std::max({v[0]->x, v[1]->x, v[2]->x}), plan.minX, plan.width);
    const std::int64_t z0 = column(std::min({v[0]->z, v[1]->z, v[2]->z}), plan.minZ, plan.depth);
    const std::int64_t z1 = column(std::max({v[0]->z, v[1]->z, v[2]->z}), plan.minZ, plan.depth);
    const double perColumn = perTriangle[t] / double((x1 - x0 + 1) * (z1 - z0 + 1));
    for (std::int64_t bz = z0 / kBlock; bz <= z1 / kBlock; ++bz)
      for (std::int64_t bx = x0 / kBlock; bx <= x1 / kBlock; ++bx) {
        // Columns shared by the triangle's box and this block. For x0 = 20 and x1 = 70 the three
        // blocks get 12, 32 and 7, together the 51 columns of the box.
        const std::int64_t wide = std::min(x1, bx * kBlock + kBlock - 1) - std::max(x0, bx * kBlock) + 1;
        const std::int64_t deep = std::min(z1, bz * kBlock + kBlock - 1) - std::max(z0, bz * kBlock) + 1;
        blockSpans[size_t(bz * blocksX + bx)] += perColumn * double(wide * deep);
      }
  }
  double densest = 0;
  for (std::int64_t bz = 0; bz < blocksZ; ++bz)
    for (std::int64_t bx = 0; bx < blocksX; ++bx) {
      // Blocks at the far edges may be narrower: a plan 70 wide leaves 6 columns for its third
      // block, and dividing by a full 32 would hide a dense stack there.
      const std::int64_t columns = (std::min(plan.width, (bx + 1) * kBlock) - bx * kBlock) *
                                   (std::min(plan.depth, (bz + 1) * kBlock) - bz * kBlock);
      densest = std::max(densest, blockSpans[size_t(bz * blocksX + bx)] / double(columns));
    }
  // Rounded up, so an average of 16.1 already exceeds a limit of 16.
  cost.layers = std::int64_t(std::ceil(densest));
  return cost;
}

std::string Excess(const NavMeshBakeCost& cost) {
  std::string over;
  auto add = [&over](const std::string& what) { over += (over.empty() ? "" : ", ") + what; };
  if (cost.columns > kMaxColumns)
    add(std::to_string(cost.columns) + " grid columns (at most " + std::to_string(kMaxColumns) + ")");
  if (cost.spans > kMaxSpans)
    add(std::to_string(cost.spans) + " voxel spans (at most " + std::to_string(kMaxSpans) + ")");
  if (cost.layers > kMaxLayers)
    add(std::to_string(cost.layers) + " layers (at most " + std::to_string(kMaxLayers) + ")");
  if (cost.bytes > kMaxBytes) add(Gigabytes(cost.bytes) + " of memory (at most " + Gigabytes(kMaxBytes) + ")");
  return over;
}
}  // namespace NavMeshBakeBudget
