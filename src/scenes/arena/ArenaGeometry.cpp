#include "scenes/arena/ArenaGeometry.h"

LocalMesh WedgeMesh(const Vector3& size) {
  const Vector3 h = size * 0.5f;
  LocalMesh m;
  m.vertices = {
      {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z},  // bottom
      {-h.x, h.y, h.z},   {h.x, h.y, h.z},                                         // top edge
  };
  m.indices = {
      0, 2, 1, 0, 3, 2,  // bottom
      3, 2, 5, 3, 5, 4,  // back
      0, 4, 5, 0, 5, 1,  // slope
      0, 3, 4,           // left side
      1, 5, 2,           // right side
  };
  return m;
}

std::vector<GeometryPiece> JailPieces(const JailData& jail) {
  const float t = jail.wallThickness;
  const float h = jail.wallHeight;
  const float outerX = jail.innerSize.x + 2 * t;
  const float outerZ = jail.innerSize.y + 2 * t;
  const float midX = (jail.innerSize.x + t) * 0.5f;
  const float midZ = (jail.innerSize.y + t) * 0.5f;
  const Vector3 p = jail.point;
  auto piece = [](const char* name, const Vector3& position, const Vector3& size) {
    return GeometryPiece{name, ShapeKind::Box, SurfaceKind::Obstacle, position, size, Vector3(0)};
  };
  // The north and south walls run the full outer width; east and west fit between them.
  return {
      piece("JailWallNorth", p + Vector3(0, h * 0.5f, midZ), {outerX, h, t}),
      piece("JailWallSouth", p + Vector3(0, h * 0.5f, -midZ), {outerX, h, t}),
      piece("JailWallEast", p + Vector3(midX, h * 0.5f, 0), {t, h, jail.innerSize.y}),
      piece("JailWallWest", p + Vector3(-midX, h * 0.5f, 0), {t, h, jail.innerSize.y}),
      piece("JailRoof", p + Vector3(0, h + t * 0.25f, 0), {outerX, t * 0.5f, outerZ}),
  };
}

std::vector<GeometryPiece> SolidPieces(const ArenaData& arena) {
  std::vector<GeometryPiece> out = arena.geometry;
  for (GeometryPiece& p : JailPieces(arena.jail)) out.push_back(std::move(p));
  return out;
}

NavMeshGeometry NavGeometry(const ArenaData& arena) {
  NavMeshGeometry out;
  for (const GeometryPiece& piece : SolidPieces(arena)) {
    const Quaternion rotation = Quat::Euler(piece.rotation);
    // Only ground is walked on: the tops of walls, obstacles and the jail stay off the mesh, so
    // no agent is sent to an island it cannot reach.
    const bool canWalk = piece.surface == SurfaceKind::Ground;
    if (piece.shape == ShapeKind::Box) {
      out.AddBox(piece.position, piece.size, rotation, canWalk);
      continue;
    }
    LocalMesh mesh = WedgeMesh(piece.size);
    auto world = [&](int index) { return piece.position + rotation * mesh.vertices[static_cast<size_t>(index)]; };
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
      out.AddTriangle(world(mesh.indices[i]), world(mesh.indices[i + 1]), world(mesh.indices[i + 2]), canWalk);
  }
  return out;
}
