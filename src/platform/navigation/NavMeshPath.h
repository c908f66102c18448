#pragma once
// A planned path: the corners to walk through, from the start point to the end point, and
// whether it reaches the target. A partial path ends at the point of the start's region nearest
// to the target (the target lies on a part of the mesh that no walk connects). An invalid path
// has no corners.
#include <vector>

#include "platform/core/Math.h"

enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

class NavMeshPath {
 public:
  const std::vector<Vector3>& corners() const { return corners_; }
  NavMeshPathStatus status() const { return status_; }
  void ClearCorners() {
    corners_.clear();
    status_ = NavMeshPathStatus::PathInvalid;
  }

  // Filled by the navigation queries.
  void Set(std::vector<Vector3> corners, NavMeshPathStatus status) {
    corners_ = std::move(corners);
    status_ = status;
  }

 private:
  std::vector<Vector3> corners_;
  NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
};
