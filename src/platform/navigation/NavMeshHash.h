#pragma once
// 64-bit FNV-1a, the one hash of navmesh inputs and stored tiles. Fast and stable across runs and
// builds, not cryptographic: it tells inputs apart and catches damage, not tampering. Bytes are
// taken as they lie in memory, so a hash is only comparable on hosts of the same byte order.
#include <cstddef>
#include <cstdint>

#include "platform/navigation/NavMeshBuildSettings.h"
#include "platform/navigation/NavMeshGeometry.h"

class Fnv1a {
 public:
  void Add(const void* data, std::size_t size);
  std::uint64_t value() const { return value_; }

 private:
  std::uint64_t value_ = 14695981039346656037ull;
};

// The hash of everything a bake reads: vertices, indices, walkable flags and settings. Floats are
// taken by their bits, so -0 and 0 are different inputs.
std::uint64_t NavMeshInputHash(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings);
