/*
 * Folds a bake's inputs into one 64-bit FNV-1a value, one byte at a time and in a fixed order.
 */
#include "platform/navigation/NavMeshHash.h"

void Fnv1a::Add(const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) value_ = (value_ ^ bytes[i]) * 1099511628211ull;
}

std::uint64_t NavMeshInputHash(const NavMeshGeometry& g, const NavMeshBuildSettings& s) {
  // Seven floats leave no padding, whose unset bytes could make equal settings hash differently.
  static_assert(sizeof(NavMeshBuildSettings) == 7 * sizeof(float), "settings hashed as bytes");
  Fnv1a h;
  // 64-bit counts on every target, so the browser's 32-bit build hashes as the desktop does.
  const std::uint64_t counts[3] = {g.vertices.size(), g.indices.size(), g.walkable.size()};
  // Without the counts, bytes moved from one array's end to the next one's start would hash alike.
  h.Add(counts, sizeof(counts));
  h.Add(g.vertices.data(), g.vertices.size() * sizeof(Vector3));
  h.Add(g.indices.data(), g.indices.size() * sizeof(int));
  for (bool w : g.walkable) h.Add(&w, 1);
  h.Add(&s, sizeof(s));
  return h.value();
}
