#pragma once
// Bakes remembered for the whole process: reloading an arena (a replay, the next match, a
// benchmark's repeated matches) hands back the mesh baked or loaded for the same geometry and
// settings instead of making it again. Entries are keyed by NavMeshInputHash and confirmed by
// comparing the inputs byte for byte; the least recently used of kCapacity entries is dropped.
// Failed bakes are not kept. A shared mesh is only read after its bake (its query object holds
// no state between calls), so engines may share it. Not thread-safe: one thread bakes.
#include <cstddef>
#include <memory>
#include <string>

#include "platform/navigation/NavMeshBuildSettings.h"
#include "platform/navigation/NavMeshGeometry.h"

class BakedNavMesh;

namespace NavMeshBakeCache {
constexpr std::size_t kCapacity = 4;
// A mesh for these inputs, reused when made before; null with `error` set when the bake fails.
std::shared_ptr<BakedNavMesh> Bake(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings,
                                   std::string& error);
// The mesh remembered for these inputs, or null.
std::shared_ptr<BakedNavMesh> Find(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings);
// Remembers a mesh made for these inputs some other way (read from a stored bake).
void Add(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings, std::shared_ptr<BakedNavMesh> mesh);
// Forgets every remembered bake (meshes in use stay alive); benchmarks use it to time real bakes.
void Clear();
}  // namespace NavMeshBakeCache
