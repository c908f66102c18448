#pragma once
// The lighting a scene publishes for the renderer: sky and ground colours and the sun's direction.
// The arena scenes carry one on their root; without any (the menus) the renderer lights the world
// with a neutral daylight.
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

class EnvironmentLighting : public Behaviour {
 public:
  Color sky;
  Color ground;
  Vector3 sunDirection = Vec3::down;  // the way the light travels, a unit vector

  // The lighting enabled last that is still enabled and active, or nullptr.
  static const EnvironmentLighting* Active();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
