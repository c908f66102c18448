/*
 * Turns vertex and index lists into a Bullet triangle mesh with the object's scale multiplied into
 * the vertices. SetMesh replaces both lists before it calls Rebuild, so new vertices are not
 * paired with old indices.
 */
#include "platform/physics/MeshCollider.h"

#include <string>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/physics/internal/PhysicsWorld.h"

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> indices) {
  vertices_ = std::move(vertices);
  indices_ = std::move(indices);
  Rebuild();
}

std::unique_ptr<ColliderShape> MeshCollider::BuildShape(const Vector3& lossyScale) const {
  auto mesh = std::make_unique<btTriangleMesh>();
  const int count = static_cast<int>(vertices_.size());
  // Counts indices, not triangles: 10 indices with one bad triangle give 1 + 3 = 4.
  size_t skipped = indices_.size() % 3;
  for (size_t i = 0; i + 2 < indices_.size(); i += 3) {
    int a = indices_[i], b = indices_[i + 1], c = indices_[i + 2];
    if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) {
      skipped += 3;
      continue;
    }
    mesh->addTriangle(ToBt(vertices_[a] * lossyScale), ToBt(vertices_[b] * lossyScale),
                      ToBt(vertices_[c] * lossyScale));
  }
  if (skipped > 0)
    Debug::LogWarning("MeshCollider on '" + gameObject().name + "': skipped " + std::to_string(skipped) +
                      " indices that do not make valid triangles");
  if (mesh->getNumTriangles() == 0) return nullptr;
  // Bullet's shape refers to the triangle data instead of copying it, so the mesh is handed to the
  // result below and must live as long as the shape.
  auto shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
  shape->setMargin(0.01f);  // thin: characters stand on the surface, not above it
  auto out = MakeColliderShape(std::move(shape), Vec3::zero, lossyScale);
  out->mesh = std::move(mesh);
  return out;
}
