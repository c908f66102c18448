#pragma once
// The most a navmesh bake may cost, and what a bake of some geometry will cost, estimated from its
// triangles before Recast runs (in well under a millisecond for an arena), so that geometry which
// would take minutes and gigabytes is refused at once with what is too large. Recast's cost grows
// with the voxel grid's columns and, above all, with the spans stacked in them: every layer of
// floor over a column is one more span, so a pile of large slabs costs as much as a far wider
// arena.
//   columns  cells of the grid's floor plan (width x depth)
//   spans    solid spans the triangles rasterise into: each triangle covers about its plan
//            area in columns, plus one column along each unit of its outline (a wall's plan is a
//            line); an upper bound in practice
//   layers   spans per column where they are densest, averaged over blocks of 32 x 32 columns
//   bytes    the bake's peak memory: the height fields' spans and columns
// A shipped arena uses at most 2.5 % of the columns, 2 % of the spans and of the memory, and 5 of
// the 16 layers (see README).
#include <cstdint>
#include <string>

#include "platform/navigation/NavMeshBuildSettings.h"
#include "platform/navigation/NavMeshGeometry.h"

struct NavMeshBakeCost {
  std::int64_t columns = 0;
  std::int64_t spans = 0;
  std::int64_t layers = 0;  // 0 when the grid is over its budget already (not estimated)
  std::uint64_t bytes = 0;
};

namespace NavMeshBakeBudget {
inline constexpr std::int64_t kMaxColumns = 4'000'000;
inline constexpr std::int64_t kMaxSpans = 12'000'000;
inline constexpr std::int64_t kMaxLayers = 16;
inline constexpr std::uint64_t kMaxBytes = 512ull << 20;

NavMeshBakeCost Estimate(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings);
// Empty when `cost` is within every bound; else what is over, e.g.
// "151200000 voxel spans (at most 12000000), 42 layers (at most 16), 5.8 GB of memory (at most 0.5 GB)".
std::string Excess(const NavMeshBakeCost& cost);
}  // namespace NavMeshBakeBudget
