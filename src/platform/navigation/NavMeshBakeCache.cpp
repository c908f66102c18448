/*
 * Keeps finished navigation meshes in one process-wide list and returns a kept one when the same
 * geometry and settings come back. Bake asks Find first and only on a miss runs the real bake and
 * hands its result to Add. The list's order is its record of use: a hit moves its entry to the
 * front, a new entry starts there, and the last one is dropped when the list grows too long.
 */
#include "platform/navigation/NavMeshBakeCache.h"

#include <cstdint>
#include <cstring>
#include <list>

#include "platform/navigation/BakedNavMesh.h"
#include "platform/navigation/NavMeshHash.h"

namespace {

struct Entry {
  std::uint64_t hash;
  NavMeshGeometry geometry;
  NavMeshBuildSettings settings;
  std::shared_ptr<BakedNavMesh> mesh;
};

bool SameInputs(const Entry& e, const NavMeshGeometry& g, const NavMeshBuildSettings& s) {
  auto sameBytes = [](const auto& a, const auto& b) {
    // Bits are compared, not values: 0.0 and -0.0 differ, which costs a repeated bake but cannot
    // return a wrong mesh.
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(a[0])) == 0;
  };
  return sameBytes(e.geometry.vertices, g.vertices) && sameBytes(e.geometry.indices, g.indices) &&
         e.geometry.walkable == g.walkable && std::memcmp(&e.settings, &s, sizeof(s)) == 0;
}

std::list<Entry>& Entries() {  // most recently used first
  static std::list<Entry> entries;
  return entries;
}

}  // namespace

std::shared_ptr<BakedNavMesh> NavMeshBakeCache::Find(const NavMeshGeometry& geometry,
                                                     const NavMeshBuildSettings& settings) {
  std::list<Entry>& entries = Entries();
  std::uint64_t hash = NavMeshInputHash(geometry, settings);
  for (auto it = entries.begin(); it != entries.end(); ++it)
    if (it->hash == hash && SameInputs(*it, geometry, settings)) {
      // splice relinks the node without copying it, so `it` stays valid for the next line.
      entries.splice(entries.begin(), entries, it);
      return it->mesh;
    }
  return nullptr;
}

void NavMeshBakeCache::Add(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings,
                           std::shared_ptr<BakedNavMesh> mesh) {
  std::list<Entry>& entries = Entries();
  // This does not look for an equal entry, so a caller that skips Find can fill two places with
  // the same inputs.
  entries.push_front({NavMeshInputHash(geometry, settings), geometry, settings, std::move(mesh)});
  if (entries.size() > kCapacity) entries.pop_back();
}

std::shared_ptr<BakedNavMesh> NavMeshBakeCache::Bake(const NavMeshGeometry& geometry,
                                                     const NavMeshBuildSettings& settings, std::string& error) {
  error.clear();
  if (std::shared_ptr<BakedNavMesh> known = Find(geometry, settings)) return known;
  std::shared_ptr<BakedNavMesh> mesh = BakedNavMesh::Bake(geometry, settings, error);
  if (mesh) Add(geometry, settings, mesh);
  return mesh;
}

void NavMeshBakeCache::Clear() { Entries().clear(); }
