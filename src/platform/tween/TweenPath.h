#pragma once
// A path through waypoints for path tweens, in full 3D (no axis locked). Linear joins the points
// with straight segments; CatmullRom lays a smooth curve that passes through every point, its end
// tangents mirrored from the neighbouring point. Positions are looked up by arc length, measured
// on `resolution` samples per segment, so a tween moves along the path at even speed while the
// curve itself is evaluated exactly (the waypoints are hit exactly, not approximately).
#include <vector>

#include "platform/core/Math.h"

enum class PathType { Linear, CatmullRom };

class TweenPath {
 public:
  // `points` must not be empty; `resolution` is clamped to 1..100.
  TweenPath(std::vector<Vector3> points, PathType type, int resolution = 10);

  // Approximate length in units (exact for Linear).
  float length() const { return cumulative_.back(); }
  // The point at `fraction` (0..1) of the length; 1 gives exactly the last waypoint.
  Vector3 PointAt(float fraction) const;
  // The fraction of the length at which the path passes waypoint `index`.
  float FractionAtWaypoint(int index) const;
  const std::vector<Vector3>& waypoints() const { return points_; }
  // The curve itself between waypoint `segment` and the next, at parameter s (0..1), not by arc
  // length: for motion timed per waypoint, such as keyframes.
  Vector3 Evaluate(int segment, float s) const;
  int segmentCount() const { return static_cast<int>(points_.size()) - 1; }

 private:
  std::vector<Vector3> points_;
  PathType type_;
  int resolution_;
  std::vector<float> cumulative_;  // length up to each sample: segments * resolution + 1 entries
};
