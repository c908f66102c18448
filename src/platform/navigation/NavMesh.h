#pragma once
// Queries on the current engine's navmesh (see NavigationService.h for the bake). Before a bake,
// or after a failed one, every query fails: no hit, an invalid path.
//
// Areas: the bake makes one area, "Walkable", bit 0 of an area mask. AllAreas (-1) takes every
// area; a mask without bit 0 finds nothing.
// Path ends: a start or target counts as on the mesh when a mesh point lies within 2 units
// across and 3 units up or down of it (kEndpointReach); it is moved to that point.
#include "platform/core/Math.h"
#include "platform/navigation/NavMeshPath.h"

struct NavMeshHit {
  Vector3 position{0};  // the mesh point found; on a miss, the source position
  float distance = 0;   // straight-line distance from the source; on a miss, infinity
  bool hit = false;
};

class NavMesh {
 public:
  static constexpr int AllAreas = -1;
  static constexpr int WalkableArea = 0;
  static constexpr Vector3 kEndpointReach{2.f, 3.f, 2.f};  // half extents, units

  // The mesh point nearest to sourcePosition within maxDistance units (a sphere, not a box).
  static bool SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask);
  // A path over the mesh; true when it has corners (complete or partial).
  static bool CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition, int areaMask,
                            NavMeshPath& path);
};
