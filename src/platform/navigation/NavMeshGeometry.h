#pragma once
// Input of a navmesh bake: world-space triangles, walkable or not.
// Whether a triangle can become walkable is decided by its slope alone (the bake's maxSlope);
// winding does not matter, so a ramp may be given in either order. Steeper triangles are still
// solid: they block walking and cut the mesh around them. Units are world units.
#include <span>
#include <vector>

#include "platform/Math.h"

struct NavMeshTriangle {
  Vector3 a, b, c;
};

class NavMeshGeometry {
 public:
  std::vector<Vector3> vertices;
  std::vector<int> indices;  // three per triangle, into vertices

  void AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c);
  void AddTriangles(std::span<const NavMeshTriangle> triangles);
  // A solid box: `size` is the full extent along its own axes, turned by `rotation` about its
  // centre. A tilted box makes a ramp.
  void AddBox(const Vector3& center, const Vector3& size, const Quaternion& rotation = Quat::identity);

  int triangleCount() const { return static_cast<int>(indices.size() / 3); }
};
