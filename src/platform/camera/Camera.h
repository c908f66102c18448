#pragma once
// A camera: the lens the renderer draws through, from its object's transform (looking along +Z,
// +Y up). The main camera is the first active, enabled camera on an object tagged "MainCamera".
// Screen points are in pixels of the current Screen size, origin at the bottom left, y up (as
// Input::mousePosition); z is the distance in front of the camera along its forward axis.
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/physics/Physics.h"

class Camera : public Behaviour {
 public:
  float fieldOfView = 60;      // vertical, degrees
  float nearClipPlane = 0.3f;  // units
  float farClipPlane = 1000;   // units
  bool allowDynamicResolution = false;

  // nullptr when no camera qualifies.
  static Camera* main();

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;  // width / height

  // A point behind the camera gets a negative z; its x and y are then mirrored.
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  // The ray from the camera's position through a screen point (z is ignored); direction is unit.
  Ray ScreenPointToRay(const Vector3& screen) const;
};
