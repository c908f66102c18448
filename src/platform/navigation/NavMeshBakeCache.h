#pragma once
// Bakes remembered for the whole process: reloading an arena (a replay, the next match, a
// benchmark's repeated matches) hands back the mesh baked for the same geometry and settings
// instead of baking again. Entries are keyed by a hash of the inputs and confirmed by comparing
// them byte for byte; the least recently used of kCapacity entries is dropped. Failed bakes are
// not kept. A shared mesh is only read after its bake (its query object holds no state between
// calls), so engines may share it. Not thread-safe: one thread bakes.
#include <cstddef>
#include <memory>
#include <string>

#include "platform/navigation/NavMeshBuildSettings.h"
#include "platform/navigation/NavMeshGeometry.h"

class BakedNavMesh;

namespace NavMeshBakeCache {
constexpr std::size_t kCapacity = 4;
// A mesh for these inputs, reused when baked before; null with `error` set when the bake fails.
std::shared_ptr<BakedNavMesh> Bake(const NavMeshGeometry& geometry,
                                   const NavMeshBuildSettings& settings, std::string& error);
// Forgets every remembered bake (meshes in use stay alive); benchmarks use it to time real bakes.
void Clear();
}  // namespace NavMeshBakeCache
