#include "platform/navigation/NavMeshBakeCache.h"

#include <cstdint>
#include <cstring>
#include <list>

#include "platform/navigation/BakedNavMesh.h"

namespace {

struct Entry {
  std::uint64_t hash;
  NavMeshGeometry geometry;
  NavMeshBuildSettings settings;
  std::shared_ptr<BakedNavMesh> mesh;
};

// FNV-1a over raw bytes: floats by their bits, so -0 and 0 are different inputs.
class Hasher {
 public:
  void Add(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) value_ = (value_ ^ bytes[i]) * 1099511628211ull;
  }
  std::uint64_t value() const { return value_; }

 private:
  std::uint64_t value_ = 14695981039346656037ull;
};

std::uint64_t Hash(const NavMeshGeometry& g, const NavMeshBuildSettings& s) {
  Hasher h;
  std::size_t counts[3] = {g.vertices.size(), g.indices.size(), g.walkable.size()};
  h.Add(counts, sizeof(counts));
  h.Add(g.vertices.data(), g.vertices.size() * sizeof(Vector3));
  h.Add(g.indices.data(), g.indices.size() * sizeof(int));
  for (bool w : g.walkable) h.Add(&w, 1);
  h.Add(&s, sizeof(s));
  return h.value();
}

bool SameInputs(const Entry& e, const NavMeshGeometry& g, const NavMeshBuildSettings& s) {
  auto sameBytes = [](const auto& a, const auto& b) {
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

std::shared_ptr<BakedNavMesh> NavMeshBakeCache::Bake(const NavMeshGeometry& geometry,
                                                     const NavMeshBuildSettings& settings,
                                                     std::string& error) {
  static_assert(sizeof(NavMeshBuildSettings) == 7 * sizeof(float), "settings hashed as bytes");
  std::list<Entry>& entries = Entries();
  std::uint64_t hash = Hash(geometry, settings);
  for (auto it = entries.begin(); it != entries.end(); ++it)
    if (it->hash == hash && SameInputs(*it, geometry, settings)) {
      entries.splice(entries.begin(), entries, it);
      error.clear();
      return it->mesh;
    }
  std::shared_ptr<BakedNavMesh> mesh = BakedNavMesh::Bake(geometry, settings, error);
  if (!mesh) return nullptr;
  entries.push_front({hash, geometry, settings, mesh});
  if (entries.size() > kCapacity) entries.pop_back();
  return mesh;
}

void NavMeshBakeCache::Clear() { Entries().clear(); }
