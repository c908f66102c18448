#pragma once
// A static triangle mesh: vertices in the object's local space, three indices per triangle.
// Always static, even on or under a Rigidbody (a moving body needs convex shapes). Triangles
// with an index out of range, and a trailing partial triangle, are skipped with a warning; a
// mesh without any valid triangle collides with nothing.
#include <vector>

#include "platform/physics/Collider.h"

class MeshCollider final : public Collider {
 public:
  MeshCollider() = default;
  MeshCollider(std::vector<Vector3> vertices, std::vector<int> indices)
      : vertices_(std::move(vertices)), indices_(std::move(indices)) {}

  const std::vector<Vector3>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }
  void SetMesh(std::vector<Vector3> vertices, std::vector<int> indices);

 private:
  std::unique_ptr<ColliderShape> BuildShape(const Vector3& lossyScale) const override;
  bool joinsBodies() const override { return false; }
  std::vector<Vector3> vertices_;
  std::vector<int> indices_;
};
