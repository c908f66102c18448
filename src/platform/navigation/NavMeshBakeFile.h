#pragma once
// A navmesh baked ahead of time and kept as a file, so that loading an arena skips Recast (about
// 40 ms an arena). One file holds one single-tile bake. Layout, integers little-endian:
//   offset  bytes  field
//   0       4      magic "QNAV"
//   4       4      format version, kVersion
//   8       8      NavMeshInputHash of the geometry and settings it was baked from
//   16      8      tile size N, at most kMaxTileBytes
//   24      8      Fnv1a of the N tile bytes
//   32      N      the tile as BakedNavMesh::tileData() gives it, in Detour's own layout
// Reading checks, in this order, before Detour sees a byte: the length, magic, version, tile size
// and checksum (else the file is "broken"), the inputs' hash (else it is "stale": the arena or the
// bake settings changed since it was written), then that the tile's counts add up to its size,
// every index in it stays inside it, and every number in its header and vertices is finite and in
// range (bounds, agent sizes, the search tree's quantisation factor, vertices within the bounds). Then Detour loads it.
// Any failure is a message and no mesh; nothing here throws or reads out of bounds. Limits: the tile is in the writing
// host's byte order and Detour's format (version 7 in Recast 1.5.1); a tile from a big-endian host or another Detour
// version is refused, never misread. One tile, no off-mesh connections, as the bake makes them. The checksum catches
// damage, not tampering.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/navigation/NavMeshBuildSettings.h"
#include "platform/navigation/NavMeshGeometry.h"

class BakedNavMesh;

namespace NavMeshBakeFile {
inline constexpr std::uint32_t kVersion = 1;
inline constexpr std::size_t kHeaderSize = 32;           // bytes
inline constexpr std::size_t kMaxTileBytes = 64u << 20;  // bytes; an arena's tile is about 30 kB

// The resource name of the stored bake of `meshName`: "navmesh/<meshName>.navmesh".
std::string ResourceName(std::string_view meshName);
// The file for `mesh`, baked from inputs whose NavMeshInputHash is `inputHash`.
std::string Write(const BakedNavMesh& mesh, std::uint64_t inputHash);
// The file around any tile bytes, with their size and checksum (Write's header).
std::string Seal(std::span<const unsigned char> tile, std::uint64_t inputHash);
// The file of a fresh bake of these inputs (never one remembered by NavMeshBakeCache); empty
// with `error` set when the bake fails.
std::string Bake(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings, std::string& error);
// The mesh kept in `file` if it was baked from inputs hashed `inputHash`; else null, with `error`
// saying why, starting with "stale" or "broken".
std::shared_ptr<BakedNavMesh> Read(std::string_view file, std::uint64_t inputHash, std::string& error);
}  // namespace NavMeshBakeFile
