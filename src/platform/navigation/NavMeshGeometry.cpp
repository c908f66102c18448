/*
 * Grows the triangle list a bake reads, keeping three arrays in step: each triangle adds three
 * indices and one walkable flag.
 */
#include "platform/navigation/NavMeshGeometry.h"

void NavMeshGeometry::AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c, bool canWalk) {
  // Taken before the insert, so the new indices point at this triangle's own corners; corners are
  // not shared between triangles.
  int first = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), {a, b, c});
  indices.insert(indices.end(), {first, first + 1, first + 2});
  walkable.push_back(canWalk);
}

void NavMeshGeometry::AddTriangles(std::span<const NavMeshTriangle> triangles, bool canWalk) {
  for (const NavMeshTriangle& t : triangles) AddTriangle(t.a, t.b, t.c, canWalk);
}

void NavMeshGeometry::AddBox(const Vector3& center, const Vector3& size, const Quaternion& rotation, bool canWalk) {
  int first = static_cast<int>(vertices.size());
  Vector3 half = size * 0.5f;
  for (int i = 0; i < 8; ++i) {  // bit 0: +x, bit 1: +y, bit 2: +z
    Vector3 corner((i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y, (i & 4) ? half.z : -half.z);
    vertices.push_back(center + rotation * corner);
  }
  // Two triangles per face, as corner numbers of the face's four corners.
  static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1},
                                       {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
  // Corners a, b, c, d split into a b c and a c d: face {0, 2, 6, 4} gives 0 2 6 and 0 6 4.
  for (const auto& f : kFaces)
    indices.insert(indices.end(), {first + f[0], first + f[1], first + f[2], first + f[0], first + f[2], first + f[3]});
  // Six faces of two triangles need 12 flags.
  walkable.insert(walkable.end(), 12, canWalk);
}
