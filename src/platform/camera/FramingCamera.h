#pragma once
// A rig camera that frames its Follow target from the side the target faces, as a result screen
// shows a character: it aims at a point aimHeight above the target's pivot, stands `distance`
// from that point and `pitch` degrees above it, and turns so that the point stands at screenX of
// the view's width (0 the left edge, 1 the right), leaving the rest of the view to a panel.
// With collideAgainst set it takes the angle round the target nearest the front from which
// nothing solid is in the way and no sight blocker (CameraRig.h: the arena's drawn bushes and
// rocks) hides the target's head or legs, and pulls in before what it would still pass through,
// sweeping a sphere of collisionRadius (what it starts inside, the target's own body, aside).
//
// It takes over from wherever the main camera stands (so the brain cuts to it) and swings round
// the target into place over easeSeconds of real time: it moves while the game is frozen. Each
// going live starts the swing again, from the side chosen then.
#include "platform/camera/RigCamera.h"

class FramingCamera : public RigCamera {
 public:
  float aimHeight = 0.9f;         // units above the Follow target
  float distance = 3;             // units from the aim point
  float pitch = 10;               // degrees above the aim point
  float screenX = 0.5f;           // where the aim point stands across the view
  float easeSeconds = 1.2f;       // real time
  int collideAgainst = 0;         // layer mask of what the camera may not stand in or look through
  float collisionRadius = 0.25f;  // units
  float collisionMargin = 0.05f;  // units between the sphere and what it meets
  float legHeight = 0.35f;        // units above the target's pivot: the low point it must see

  FramingCamera() { blendIn = 0; }

  // The angle round the target (degrees; 0 along +Z, positive turning toward +X) from which it
  // frames it once the swing is over. Meaningful once live.
  float framingYaw() const { return to_.yaw; }

 protected:
  void OnEnable() override;
  Vector3 DesiredPosition() override;
  Quaternion DesiredRotation(const Vector3& position) override;
  Vector3 ClearPosition(const Vector3& wanted) override;

 private:
  // A place round the aim point: the angle, the distance across the ground, the height above.
  struct Place {
    float yaw = 0, radius = 0, height = 0;
  };
  Vector3 Aim() const;
  void BeginSwing(const Vector3& aim);
  float ClearDistance(const Vector3& aim, const Vector3& direction, float length) const;
  // Whether a drawn prop hides the target's aim point or its legs from `eye`.
  bool PropsHide(const Vector3& aim, const Vector3& eye) const;
  // 0..1 through the swing, eased in and out.
  float Progress() const;

  bool started_ = false;
  Place from_, to_;
  Quaternion fromRotation_{1, 0, 0, 0};
  float elapsed_ = 0;
};
