/*
 * Moves a rigid body along a path that is built only when the tween starts. Both public functions
 * go through StartPath and differ just in whether points are read in the parent's space.
 */
#include "platform/tween/BodyTweens.h"

#include <memory>
#include <optional>

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/TweenSystem.h"

namespace {
Tween StartPath(Rigidbody& body, std::vector<Vector3> points, float duration, PathType type, int resolution,
                bool parentSpace) {
  Rigidbody* target = &body;  // the link stops the tween before the body can dangle
  auto toWorld = [target, parentSpace](const Vector3& p) {
    Transform* parent = parentSpace ? target->transform().parent() : nullptr;
    return parent ? parent->TransformPoint(p) : p;
  };
  // Shared by the two lambdas: onStart fills it and apply reads it. It is empty during the delay,
  // so apply must not run before onStart.
  auto path = std::make_shared<std::optional<TweenPath>>();
  auto onStart = [=] {
    Vector3 here = target->position();
    if (Transform* parent = parentSpace ? target->transform().parent() : nullptr)
      here = parent->InverseTransformPoint(here);
    // Each point is compared with the last one kept, so tiny steps add up: from 0, a point at
    // 0.00006 is dropped but the next at 0.00012 stays.
    std::vector<Vector3> full{here};
    for (const Vector3& p : points)
      if (glm::distance(p, full.back()) > 1e-4f) full.push_back(p);  // no zero-length segments
    // If every point coincides with the start, the last is added anyway, so the path still ends
    // exactly on it.
    if (full.size() == 1 && !points.empty()) full.push_back(points.back());
    path->emplace(std::move(full), type, resolution);
  };
  auto apply = [=](float e) {
    Vector3 world = toWorld((*path)->PointAt(e));
    if (e >= 1)
      target->SetPosition(world);
    else
      target->MovePosition(world);
  };
  Tween t = TweenSystem::Current().Start(duration, onStart, apply);
  return t.SetLink(body);
}
}  // namespace

Tween DOPath(Rigidbody& body, std::vector<Vector3> path, float duration, PathType type, int resolution) {
  return StartPath(body, std::move(path), duration, type, resolution, false);
}

Tween DOLocalPath(Rigidbody& body, std::vector<Vector3> path, float duration, PathType type, int resolution) {
  return StartPath(body, std::move(path), duration, type, resolution, true);
}
