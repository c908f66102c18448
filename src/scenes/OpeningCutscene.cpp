/*
 * Plays a timed camera path: OnEnable rewinds it, Update advances the clock, and Place turns a
 * time into a position on the curve and an aim between two keyframes.
 */
#include "scenes/OpeningCutscene.h"

#include <algorithm>

#include "match/SceneSetupController.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

void OpeningCutscene::SetPath(std::vector<CameraKeyframe> keyframes) {
  keyframes_ = std::move(keyframes);
  // One default keyframe stands in for an empty path, so the later back() and index reads stay
  // valid.
  if (keyframes_.empty()) keyframes_.push_back({});
  std::vector<Vector3> points;
  for (const CameraKeyframe& k : keyframes_) points.push_back(k.position);
  curve_.emplace(std::move(points), PathType::CatmullRom);
}

void OpeningCutscene::OnEnable() {
  elapsed_ = 0;
  ended_ = false;
  Place(0);
}

void OpeningCutscene::Update() {
  if (ended_ || keyframes_.empty()) return;
  elapsed_ += Time::deltaTime();
  // Placed before the end test, so the last pose is reached even when a frame overshoots.
  Place(elapsed_);
  if (elapsed_ < keyframes_.back().time) return;
  // Set before the call, so EndCutscene runs once per activation.
  ended_ = true;
  if (setup) setup->EndCutscene();
}

void OpeningCutscene::Place(float time) {
  if (!cameraRig || !curve_) return;
  const int last = static_cast<int>(keyframes_.size()) - 1;
  int k = 0;
  while (k < last - 1 && time >= keyframes_[static_cast<size_t>(k + 1)].time) ++k;
  Vector3 position = keyframes_[static_cast<size_t>(k)].position;
  Vector3 aim = keyframes_[static_cast<size_t>(k)].lookAt;
  if (last > 0) {
    const CameraKeyframe& from = keyframes_[static_cast<size_t>(k)];
    const CameraKeyframe& to = keyframes_[static_cast<size_t>(k + 1)];
    const float span = to.time - from.time;
    // With keyframes at 2 s and 6 s, time 3 gives s = 0.25. Two keyframes at the same time jump to
    // the later one.
    const float s = span > 0 ? std::clamp((time - from.time) / span, 0.f, 1.f) : 1.f;
    position = curve_->Evaluate(k, s);
    aim = Vec3::Lerp(from.lookAt, to.lookAt, s);
  }
  cameraRig->SetPosition(position);
  // An aim point on top of the camera gives no direction, so the last rotation stays.
  if (Vec3::Magnitude(aim - position) > 1e-3f) cameraRig->SetRotation(Quat::LookRotation(aim - position));
}
