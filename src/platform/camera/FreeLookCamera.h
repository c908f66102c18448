#pragma once
// The orbit (free-look) rig camera: it circles its Follow target on a surface spanned by three
// horizontal rings (bottom, middle, top orbit), each a height above the target and a radius.
// xAxis is the angle around the target in degrees (0: behind the target along world -Z, positive
// turns clockwise seen from above), wrapped into -180..180; yAxis picks the height, 0 bottom,
// 0.5 middle, 1 top, clamped to 0..1, the radius and height blending linearly between the rings.
// Game code adds to the two axis values; the rig normalises them each frame.
// With collideAgainst set, a sphere of collisionRadius (wider than the near plane's corners) swept
// from the LookAt target (else the Follow target) to the orbit position pulls the camera in along
// that line to just before what the sphere meets, at once; when the line clears it eases back
// out at pullOutSpeed. What the sweep starts inside (the followed character's own body) does not
// stop it. Where that leaves the camera nearer the pivot than bodyClearance, inside the
// character, it moves over the character's right or left shoulder or over its head, up to
// shoulderLift (as far as the sphere clears), whichever leaves it farthest back, and the Follow
// target's SeeThrough, if it has one, fades from whole at
// fadeFrom to gone at fadeTo, so the view never shows the inside of the body. Only its distance
// and height change, never its aim.
#include "platform/camera/RigCamera.h"

struct OrbitAxis {
  float value = 0;
  float minValue = 0;
  float maxValue = 1;
  bool wrap = false;  // wraps around the range instead of stopping at its ends
  void Normalize();
};

struct Orbit {
  float height = 0;  // units above the Follow target
  float radius = 0;  // units from it, horizontally
};

class FreeLookCamera : public RigCamera {
 public:
  enum OrbitIndex { Top = 0, Middle = 1, Bottom = 2 };

  OrbitAxis xAxis{0, -180, 180, true};
  OrbitAxis yAxis{0.5f, 0, 1, false};
  Orbit orbits[3] = {{4.5f, 1.75f}, {2.5f, 3.f}, {0.4f, 1.3f}};
  int collideAgainst = 0;                 // layer mask of what the camera may not enter; 0: none
  float collisionRadius = 0.25f;          // units: the swept sphere
  float collisionMargin = 0.05f;          // units kept between the sphere and what it meets
  float pullOutSpeed = 3.f;               // units per second
  float bodyClearance = 1.1f;             // units from the pivot
  float shoulderLift = 0.7f;              // units
  float fadeFrom = 1.3f, fadeTo = 0.55f;  // units from the pivot

  // The height and radius at the current yAxis value.
  Orbit CurrentOrbit() const;

 protected:
  Vector3 DesiredPosition() override;
  Vector3 ClearPosition(const Vector3& wanted) override;

 private:
  // How far the camera may go from `from` toward `to`.
  float ClearDistance(const Vector3& from, const Vector3& to) const;
  void FadeFollowed(float distance);

  float distance_ = -1;  // from the pivot, as placed last frame; negative before the first
  Vector3 offset_{0};    // from the pivot to where the line back starts: over a shoulder or the head
};
