/*
 * Picks random navmesh points and tells when the next is due, using a timer the caller owns.
 */
#include "ai/Wander.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavMesh.h"

namespace Wander {

Vector3 RandomNavPoint(const Vector3& origin, float dist, int areaMask) {
  Vector3 p = origin + Random::insideUnitSphere() * dist;
  NavMeshHit hit;
  // dist limits the offset and the snap separately: with dist 10 the result can lie up to 20 from
  // origin.
  NavMesh::SamplePosition(p, hit, dist, areaMask);
  return hit.position;
}

bool Due(float& timer, float wanderTime, const Vector3& position, const Vector3& destination) {
  timer += Time::deltaTime();
  return timer >= wanderTime || Vec3::Distance(position, destination) < kArrivedDistance;
}

}  // namespace Wander
