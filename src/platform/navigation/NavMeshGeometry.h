#pragma once
// Input of a navmesh bake: world-space triangles, walkable or not.
// A triangle given as walkable becomes walkable when its slope allows (the bake's maxSlope);
// winding does not matter, so a ramp may be given in either order. Steeper triangles, and those
// given as not walkable (the tops of obstacles no one should be sent to), are still solid: they
// block walking and cut the mesh around them. Units are world units.
#include <span>
#include <vector>

#include "platform/core/Math.h"

struct NavMeshTriangle {
  Vector3 a, b, c;
};

class NavMeshGeometry {
 public:
  std::vector<Vector3> vertices;
  std::vector<int> indices;    // three per triangle, into vertices
  std::vector<bool> walkable;  // one per triangle

  void AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c, bool canWalk = true);
  void AddTriangles(std::span<const NavMeshTriangle> triangles, bool canWalk = true);
  // A solid box: `size` is the full extent along its own axes, turned by `rotation` about its
  // centre. A tilted box makes a ramp.
  void AddBox(const Vector3& center, const Vector3& size, const Quaternion& rotation = Quat::identity,
              bool canWalk = true);

  int triangleCount() const { return static_cast<int>(indices.size() / 3); }
};
