/*
 * Turns waypoints into positions spaced by distance travelled. The constructor steps through each
 * segment and records the running length; PointAt() searches that table for the wanted length,
 * converts the hit to a segment and parameter, and lets Evaluate() compute the point.
 */
#include "platform/tween/TweenPath.h"

#include <algorithm>

#include <glm/gtx/spline.hpp>

TweenPath::TweenPath(std::vector<Vector3> points, PathType type, int resolution)
    : points_(std::move(points)),
      type_(type),
      resolution_(type == PathType::Linear ? 1 : std::clamp(resolution, 1, 100)) {
  if (points_.empty()) points_.push_back(Vector3(0));
  // The leading 0 makes entry k the length at sample k, so waypoint i sits at index i *
  // resolution_.
  cumulative_.push_back(0);
  Vector3 previous = points_.front();
  for (int seg = 0; seg < segmentCount(); ++seg)
    for (int k = 1; k <= resolution_; ++k) {
      Vector3 p = Evaluate(seg, static_cast<float>(k) / static_cast<float>(resolution_));
      cumulative_.push_back(cumulative_.back() + glm::distance(previous, p));
      previous = p;
    }
}

Vector3 TweenPath::Evaluate(int segment, float s) const {
  // The segment must be from 0 to segmentCount() - 1, as its end points are read unchecked.
  const int last = segmentCount();
  const Vector3& a = points_[static_cast<size_t>(segment)];
  const Vector3& b = points_[static_cast<size_t>(segment + 1)];
  if (type_ == PathType::Linear) return a + (b - a) * s;
  // Past either end the missing neighbour is mirrored, so the curve leaves the first point and
  // meets the last one heading along their segments.
  Vector3 before = segment > 0 ? points_[static_cast<size_t>(segment - 1)] : a + (a - b);
  Vector3 after = segment + 1 < last ? points_[static_cast<size_t>(segment + 2)] : b + (b - a);
  return glm::catmullRom(before, a, b, after, s);
}

Vector3 TweenPath::PointAt(float fraction) const {
  if (segmentCount() == 0 || fraction <= 0) return points_.front();
  if (fraction >= 1) return points_.back();
  float target = fraction * length();
  auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), target);
  size_t k = static_cast<size_t>(std::distance(cumulative_.begin(), it)) - 1;
  // If target equals the full length, the search returns the end; the cap keeps k + 1 inside the
  // table.
  k = std::min(k, cumulative_.size() - 2);
  float span = cumulative_[k + 1] - cumulative_[k];
  float within = span > 0 ? (target - cumulative_[k]) / span : 0;
  // With resolution 10, k = 23 and within = 0.5 give segment 2 and s = (3 + 0.5) / 10 = 0.35.
  int segment = static_cast<int>(k) / resolution_;
  float s = (static_cast<float>(static_cast<int>(k) % resolution_) + within) / static_cast<float>(resolution_);
  return Evaluate(segment, s);
}

float TweenPath::FractionAtWaypoint(int index) const {
  // Coinciding waypoints or a single one give length 0, which must not become the divisor below.
  if (length() <= 0) return 0;
  index = std::clamp(index, 0, segmentCount());
  return cumulative_[static_cast<size_t>(index * resolution_)] / length();
}
