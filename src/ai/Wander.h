#pragma once
// The wander step the roaming states (flee, search) share: a random destination on the navmesh
// near the agent, chosen again when the agent has (nearly) arrived or its time is up.
#include "platform/core/Math.h"

namespace Wander {
// Agents within this many units of their destination count as arrived.
inline constexpr float kArrivedDistance = 1.f;

// origin + a random point inside the sphere of radius dist (vertical offset included), moved to
// the nearest navmesh point within dist on the given areas. Without a mesh point that near, the
// unsampled point comes back as it is.
Vector3 RandomNavPoint(const Vector3& origin, float dist, int areaMask);

// Adds this frame's time to timer; true when a new destination is due: timer reached wanderTime
// or the agent is within kArrivedDistance of its destination. The caller resets timer.
bool Due(float& timer, float wanderTime, const Vector3& position, const Vector3& destination);
}  // namespace Wander
