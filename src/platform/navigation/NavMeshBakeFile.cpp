/*
 * Stores a baked navigation tile as bytes and turns such bytes back into a mesh only after
 * checking them. Writing puts a fixed header (magic, version, input hash, tile size, checksum)
 * before the raw tile. Read works inward: file header, checksum, input hash, then the tile's own
 * header and at last the indices and coordinates inside it, with later stages relying on what
 * earlier ones proved. The file header is little-endian on any host, while the tile keeps the byte
 * order of the host that baked it. Refusals start with "broken" for unusable data and "stale" for
 * other inputs.
 */
#include "platform/navigation/NavMeshBakeFile.h"

#include <DetourNavMesh.h>

#include <cmath>
#include <cstring>
#include <span>

#include "platform/navigation/BakedNavMesh.h"
#include "platform/navigation/NavMeshHash.h"

namespace {

constexpr char kMagic[4] = {'Q', 'N', 'A', 'V'};

using Bytes = std::span<const unsigned char>;

// The lowest byte goes first on any host: 0x0102 in 2 bytes becomes 02 01.
void PutLittleEndian(std::string& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

std::uint64_t GetLittleEndian(std::string_view in, std::size_t offset, int bytes) {
  std::uint64_t value = 0;
  // Through unsigned char first, or a byte of 0x80 and above could be sign-extended over the
  // higher bits; widened to 64 bits before the shift, which reaches 56. The caller must have
  // checked the length.
  for (int i = 0; i < bytes; ++i) value |= std::uint64_t(static_cast<unsigned char>(in[offset + i])) << (8 * i);
  return value;
}

std::uint64_t Checksum(Bytes bytes) {
  Fnv1a h;
  h.Add(bytes.data(), bytes.size());
  return h.value();
}

// The tile's bytes may sit at any alignment: its structures are copied out, never cast to.
template <class T>
T ReadAt(Bytes tile, std::uint64_t offset) {
  T value;
  std::memcpy(&value, tile.data() + offset, sizeof(T));
  return value;
}

// Rounds up to a multiple of 4: 5 becomes 8, while 8 stays 8.
std::uint64_t Align4(std::uint64_t n) { return (n + 3) & ~std::uint64_t(3); }

// Where each array of a tile starts, in the order Detour packs them.
struct TileLayout {
  std::uint64_t verts, polys, links, detailMeshes, detailVerts, detailTris, bvTree, offMeshCons, end;

  // Counts are widened to 64 bits before multiplying, so large ones cannot overflow, but a
  // negative one would turn into a huge offset: CheckHeader refuses those before it builds a
  // layout.
  explicit TileLayout(const dtMeshHeader& h) {
    verts = Align4(sizeof(dtMeshHeader));
    polys = verts + Align4(std::uint64_t(sizeof(float)) * 3 * h.vertCount);
    links = polys + Align4(std::uint64_t(sizeof(dtPoly)) * h.polyCount);
    detailMeshes = links + Align4(std::uint64_t(sizeof(dtLink)) * h.maxLinkCount);
    detailVerts = detailMeshes + Align4(std::uint64_t(sizeof(dtPolyDetail)) * h.detailMeshCount);
    detailTris = detailVerts + Align4(std::uint64_t(sizeof(float)) * 3 * h.detailVertCount);
    bvTree = detailTris + Align4(std::uint64_t(4) * h.detailTriCount);
    offMeshCons = bvTree + Align4(std::uint64_t(sizeof(dtBVNode)) * h.bvNodeCount);
    end = offMeshCons + Align4(std::uint64_t(sizeof(dtOffMeshConnection)) * h.offMeshConCount);
  }
};

// Bounds on the tile's numbers, far beyond any arena (coordinates), monkey (agent sizes) or cell
// size (the quantisation factor is 1 / cell size).
constexpr float kMaxCoordinate = 1e6f;
constexpr float kMaxAgentSize = 100;
constexpr float kMaxQuantFactor = 1e4f;
constexpr float kVertexSlack = 1;  // units a vertex may stand outside the tile's bounds

// False for NaN too.
bool InRange(float v, float lo, float hi) { return v >= lo && v <= hi; }

std::string CheckHeader(const dtMeshHeader& h, std::size_t size) {
  // A tile from a host of the other byte order shows its magic reversed and stops here.
  if (h.magic != DT_NAVMESH_MAGIC) return "it holds no Detour tile of this host's byte order";
  if (h.version != DT_NAVMESH_VERSION)
    return "its tile is Detour format " + std::to_string(h.version) + ", this build reads " +
           std::to_string(DT_NAVMESH_VERSION);
  for (int count : {h.polyCount, h.vertCount, h.maxLinkCount, h.detailMeshCount, h.detailVertCount, h.detailTriCount,
                    h.bvNodeCount, h.offMeshConCount})
    if (count < 0) return "its tile has a negative count";
  if (h.polyCount == 0 || h.maxLinkCount == 0) return "its tile has no polygons";
  if (h.offMeshConCount != 0) return "its tile has off-mesh connections, which bakes never make";
  // One detail mesh per polygon lets CheckIndices use a single loop index for both arrays.
  if (h.detailMeshCount != h.polyCount) return "its tile lacks detail meshes";
  for (int axis = 0; axis < 3; ++axis)
    if (!InRange(h.bmin[axis], -kMaxCoordinate, kMaxCoordinate) || !InRange(h.bmax[axis], h.bmin[axis], kMaxCoordinate))
      return "its tile bounds are not finite or out of range";
  if (!InRange(h.walkableHeight, 0, kMaxAgentSize) || h.walkableHeight == 0 ||
      !InRange(h.walkableRadius, 0, kMaxAgentSize) || !InRange(h.walkableClimb, 0, kMaxAgentSize))
    return "its agent sizes are not finite or out of range";
  if (!InRange(h.bvQuantFactor, 0, kMaxQuantFactor) || h.bvQuantFactor == 0)
    return "its search tree's quantisation factor is not finite or out of range";
  // An exact match proves that the arrays lie inside the tile, which is what lets CheckIndices
  // read them by offset.
  if (TileLayout(h).end != size) return "its tile's counts do not add up to its size";
  return {};
}

// Every index Detour follows without checking, so a tile that passes cannot send it out of bounds,
// and every number it computes with, so none is NaN or infinite.
std::string CheckIndices(Bytes tile, const dtMeshHeader& h) {
  const TileLayout at(h);
  for (int i = 0; i < h.polyCount; ++i) {
    const auto poly = ReadAt<dtPoly>(tile, at.polys + i * sizeof(dtPoly));
    if (poly.getType() != DT_POLYTYPE_GROUND || poly.vertCount < 3 || poly.vertCount > DT_VERTS_PER_POLYGON)
      return "polygon " + std::to_string(i) + " is malformed";
    for (int k = 0; k < poly.vertCount; ++k) {
      // Detour stores a neighbour as its index plus one, with 0 for a border edge, so in a tile of
      // 10 polygons the value 10 is the last valid one. DT_EXT_LINK marks an edge towards another
      // tile, whose low bits are no polygon index.
      const unsigned nei = poly.neis[k];
      if (poly.verts[k] >= h.vertCount || (!(nei & DT_EXT_LINK) && nei > unsigned(h.polyCount)))
        return "polygon " + std::to_string(i) + " points outside the tile";
    }
    const auto detail = ReadAt<dtPolyDetail>(tile, at.detailMeshes + i * sizeof(dtPolyDetail));
    if (detail.triCount == 0) return "detail mesh " + std::to_string(i) + " has no triangles";  // Detour needs one
    // Summed in 64 bits so that a base near the 32-bit maximum cannot wrap round and pass.
    if (std::uint64_t(detail.vertBase) + detail.vertCount > unsigned(h.detailVertCount) ||
        std::uint64_t(detail.triBase) + detail.triCount > unsigned(h.detailTriCount))
      return "detail mesh " + std::to_string(i) + " points outside the tile";
    // Each triangle takes four bytes, three corners and flags. Corners below poly.vertCount name
    // the polygon's own vertices, the rest its detail vertices: with 4 and 2 of them, 0 to 5 are
    // valid.
    for (unsigned t = 0; t < detail.triCount; ++t)
      for (unsigned k = 0; k < 3; ++k)
        if (tile[at.detailTris + 4 * (std::uint64_t(detail.triBase) + t) + k] >= poly.vertCount + detail.vertCount)
          return "detail mesh " + std::to_string(i) + " has a corner outside it";
  }
  for (int v = 0; v < h.vertCount; ++v)
    for (int axis = 0; axis < 3; ++axis) {
      const float x = ReadAt<float>(tile, at.verts + (3 * std::uint64_t(v) + axis) * sizeof(float));
      if (!InRange(x, h.bmin[axis] - kVertexSlack, h.bmax[axis] + kVertexSlack))
        return "vertex " + std::to_string(v) + " is not finite or lies outside the tile";
    }
  for (int v = 0; v < 3 * h.detailVertCount; ++v)
    if (!InRange(ReadAt<float>(tile, at.detailVerts + std::uint64_t(v) * sizeof(float)), -kMaxCoordinate,
                 kMaxCoordinate))
      return "detail vertex " + std::to_string(v / 3) + " is not finite or out of range";
  for (int n = 0; n < h.bvNodeCount; ++n) {
    // A value of 0 or more is a leaf's polygon; a negative one says how many nodes to skip when
    // the box is missed. Node 4 with -3 goes on to 7, and landing exactly on bvNodeCount just ends
    // the walk.
    const int i = ReadAt<dtBVNode>(tile, at.bvTree + n * sizeof(dtBVNode)).i;
    if (i >= 0 ? i >= h.polyCount : std::int64_t(n) - i > h.bvNodeCount)
      return "its search tree points outside the tile";
  }
  return {};
}

}  // namespace

std::string NavMeshBakeFile::ResourceName(std::string_view meshName) {
  return "navmesh/" + std::string(meshName) + ".navmesh";
}

std::string NavMeshBakeFile::Write(const BakedNavMesh& mesh, std::uint64_t inputHash) {
  return Seal(mesh.tileData(), inputHash);
}

std::string NavMeshBakeFile::Seal(Bytes tile, std::uint64_t inputHash) {
  // The magic is at offset 0, the version at 4, the hash at 8, the tile size at 16, the checksum
  // at 24 and the tile at 32. Read uses these offsets as plain numbers, so change both together.
  std::string file(kMagic, sizeof(kMagic));
  PutLittleEndian(file, kVersion, 4);
  PutLittleEndian(file, inputHash, 8);
  PutLittleEndian(file, tile.size(), 8);
  PutLittleEndian(file, Checksum(tile), 8);
  file.append(reinterpret_cast<const char*>(tile.data()), tile.size());
  return file;
}

// Bakes afresh, without NavMeshBakeCache, and returns an empty string with `error` set on failure.
std::string NavMeshBakeFile::Bake(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings,
                                  std::string& error) {
  std::unique_ptr<BakedNavMesh> mesh = BakedNavMesh::Bake(geometry, settings, error);
  return mesh ? Write(*mesh, NavMeshInputHash(geometry, settings)) : std::string();
}

// Success leaves `error` as it was, so judge the outcome by the returned pointer.
std::shared_ptr<BakedNavMesh> NavMeshBakeFile::Read(std::string_view file, std::uint64_t inputHash,
                                                    std::string& error) {
  auto refuse = [&error](std::string why) {
    error = std::move(why);
    return nullptr;
  };
  if (file.size() < kHeaderSize)
    return refuse("broken: " + std::to_string(file.size()) + " bytes, shorter than the " + std::to_string(kHeaderSize) +
                  "-byte header");
  if (file.compare(0, sizeof(kMagic), kMagic, sizeof(kMagic)) != 0) return refuse("broken: not a stored navmesh");
  if (std::uint64_t version = GetLittleEndian(file, 4, 4); version != kVersion)
    return refuse("broken: format version " + std::to_string(version) + ", this build reads " +
                  std::to_string(kVersion));
  const std::uint64_t tileSize = GetLittleEndian(file, 16, 8);
  // The subtraction cannot wrap after the length check above, whereas adding the header size to an
  // arbitrary tileSize could.
  if (tileSize > kMaxTileBytes || tileSize != file.size() - kHeaderSize)
    return refuse("broken: it says its tile is " + std::to_string(tileSize) + " bytes, but " +
                  std::to_string(file.size() - kHeaderSize) + " follow the header");
  const Bytes tile(reinterpret_cast<const unsigned char*>(file.data()) + kHeaderSize, tileSize);
  // Done before the hash comparison, so a damaged tile is reported as broken even if its inputs
  // have changed as well.
  if (Checksum(tile) != GetLittleEndian(file, 24, 8)) return refuse("broken: its tile fails its checksum");
  if (GetLittleEndian(file, 8, 8) != inputHash)
    return refuse("stale: it was baked from other geometry or bake settings");
  if (tile.size() < sizeof(dtMeshHeader)) return refuse("broken: its tile is shorter than a Detour header");
  const auto header = ReadAt<dtMeshHeader>(tile, 0);
  std::string why = CheckHeader(header, tile.size());
  if (why.empty()) why = CheckIndices(tile, header);
  if (!why.empty()) return refuse("broken: " + why);
  // FromTile copies the tile, so the mesh does not depend on `file` afterwards.
  std::shared_ptr<BakedNavMesh> mesh = BakedNavMesh::FromTile(tile, error);
  if (!mesh) error = "broken: " + error;
  return mesh;
}
