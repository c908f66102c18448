#pragma once
// The HUD navigation overlay: a radar around the player. Give it the player's transform
// (playerController); while it is active and enabled and has a player, Blips() lists every
// tracked object (HudNavigationElement) with its place relative to the player on the ground
// plane (XZ), turned so that the player's heading (or the camera's, when playerCamera is set)
// points up the radar. The frontend draws the list; nothing here draws.
// Units: world units; the radar shows out to radarRadius.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

class HudNavigationElement;

struct RadarBlip {
  Ref<HudNavigationElement> element;
  std::string icon;
  Color color;
  Vector3 worldPosition{0};
  Vector2 offset{0};     // x: right of the heading, y: ahead of it, in units
  Vector2 radar{0};      // offset / radarRadius, clamped into the unit circle
  float distance = 0;    // on the ground plane
  bool inRange = false;  // distance <= radarRadius
  bool showIndicator = false;
};

class HudNavigationSystem : public Behaviour {
 public:
  Ref<Transform> playerController;
  Ref<Transform> playerCamera;  // optional: the radar turns with the camera instead
  float radarRadius = 50;

  // Empty while disabled, inactive or without a player.
  std::vector<RadarBlip> Blips() const;
};
