#pragma once
// The solid shapes of an arena as the builder makes them: the file's pieces plus the jail's
// walls and roof, and the triangles of a wedge. Shared by the colliders and the navmesh bake so
// that both see exactly the same world. Units: world units.
#include <vector>

#include "platform/navigation/NavMeshGeometry.h"
#include "scenes/arena/ArenaData.h"

struct LocalMesh {
  std::vector<Vector3> vertices;  // in the piece's own space, centred on its bounding box
  std::vector<int> indices;       // three per triangle
};

// A wedge of `size` (see ShapeKind::Wedge): 6 corners, 8 triangles, wound outward.
LocalMesh WedgeMesh(const Vector3& size);

// The jail's four walls and its roof, as obstacles around the jail point.
std::vector<GeometryPiece> JailPieces(const JailData& jail);

// Every solid piece of the arena: the file's geometry, then the jail.
std::vector<GeometryPiece> SolidPieces(const ArenaData& arena);

// The navmesh bake's input: every solid piece as world-space triangles. Obstacles and walls go
// in too, since they cut the walkable floor around them.
NavMeshGeometry NavGeometry(const ArenaData& arena);
