/*
 * Blips() builds the radar list afresh on every call and keeps no state between calls. It turns
 * each object's XZ offset from the player by the heading's yaw, then scales it to the unit circle.
 */
#include "platform/radar/HudNavigationSystem.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/radar/HudNavigationElement.h"

std::vector<RadarBlip> HudNavigationSystem::Blips() const {
  std::vector<RadarBlip> out;
  Transform* player = playerController.get();
  if (!player || !isActiveAndEnabled()) return out;
  Transform* headingFrom = playerCamera ? playerCamera.get() : player;
  Vector3 forward = headingFrom->forward();
  float yaw = std::atan2(forward.x, forward.z);  // 0 along +Z, positive turning right
  float c = std::cos(yaw), s = std::sin(yaw);
  Vector3 centre = player->position();
  for (HudNavigationElement* e : FindObjectsOfType<HudNavigationElement>()) {
    if (!e->enabled() || !e->showInRadar || &e->transform() == player) continue;
    RadarBlip b;
    b.element = e;
    b.icon = e->icon;
    b.color = e->color;
    b.showIndicator = e->showIndicator;
    b.worldPosition = e->transform().position();
    Vector3 d = b.worldPosition - centre;
    // Rotates the world offset into the heading's frame. Facing +X gives c = 0 and s = 1, so an
    // object 10 units along +X lands at (0, 10), straight ahead.
    b.offset = {d.x * c - d.z * s, d.x * s + d.z * c};
    b.distance = glm::length(b.offset);
    b.inRange = b.distance <= radarRadius;
    // A radius of 0 would divide by zero, so such blips sit at the centre.
    Vector2 r = radarRadius > 0 ? b.offset / radarRadius : Vector2(0);
    float len = glm::length(r);
    b.radar = len > 1 ? r / len : r;
    out.push_back(std::move(b));
  }
  return out;
}
