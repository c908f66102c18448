/*
 * Answers point and path queries by handing them to the current engine's baked mesh, which is
 * looked up anew on each call, so no mesh pointer is kept between queries.
 */
#include "platform/navigation/NavMesh.h"

#include <limits>

#include "platform/navigation/BakedNavMesh.h"
#include "platform/navigation/NavigationService.h"

namespace {
BakedNavMesh* CurrentMesh() { return Engine::Current().Service<NavigationService>().bakedMesh(); }
}  // namespace

bool NavMesh::SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask) {
  hit = {sourcePosition, std::numeric_limits<float>::infinity(), false};
  BakedNavMesh* mesh = CurrentMesh();
  // Written as a negated comparison so that a NaN distance is refused along with negative ones;
  // zero passes.
  if (!mesh || !(maxDistance >= 0)) return false;
  MeshPoint found = mesh->Nearest(sourcePosition, Vector3(maxDistance), BakedNavMesh::Filter(areaMask));
  if (!found) return false;
  // Detour searches a box; the corners of the box are farther than maxDistance.
  float distance = Vec3::Distance(sourcePosition, found.position);
  // With maxDistance 1, a point offset by (1, 1, 1) fits the box but is about 1.73 away, so it is
  // a miss.
  if (distance > maxDistance) return false;
  hit = {found.position, distance, true};
  return true;
}

bool NavMesh::CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition, int areaMask,
                            NavMeshPath& path) {
  path.ClearCorners();
  // Without a mesh, the status ClearCorners left decides the result.
  if (BakedNavMesh* mesh = CurrentMesh()) mesh->Plan(sourcePosition, targetPosition, areaMask, path);
  return path.status() != NavMeshPathStatus::PathInvalid;
}
