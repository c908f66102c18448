/*
 * Tracks the enabled rig cameras and brains by raw pointer, picks one live camera per frame and
 * hands it to every brain. Entries must be removed before their objects die. It also answers
 * whether a sight line crosses any blocker sphere.
 */
#include "platform/camera/CameraRig.h"

#include <algorithm>

#include "platform/camera/CameraBrain.h"
#include "platform/camera/RigCamera.h"
#include "platform/core/Engine.h"

CameraRig::CameraRig() {
  hook_ = Engine::Current().AddHook(FramePhase::Camera, [this] { Update(); });
}

CameraRig::~CameraRig() {
  if (Engine::HasCurrent()) Engine::Current().RemoveHook(hook_);
}

CameraRig& CameraRig::Current() { return Engine::Current().Service<CameraRig>(); }

std::uint64_t CameraRig::Add(RigCamera& camera) {
  // Removing first prevents a duplicate entry when a camera is added again; it still gets a fresh,
  // larger stamp, which wins ties in LiveCamera.
  Remove(camera);
  cameras_.push_back(&camera);
  return nextStamp_++;
}

void CameraRig::Remove(RigCamera& camera) { std::erase(cameras_, &camera); }

void CameraRig::Add(CameraBrain& brain) {
  Remove(brain);
  brains_.push_back(&brain);
}

void CameraRig::Remove(CameraBrain& brain) { std::erase(brains_, &brain); }

RigCamera* CameraRig::LiveCamera() const {
  RigCamera* best = nullptr;
  for (RigCamera* c : cameras_)
    if (!best || c->priority > best->priority ||
        (c->priority == best->priority && c->activationStamp() > best->activationStamp()))
      best = c;
  return best;
}

void CameraRig::Update() {
  RigCamera* live = LiveCamera();
  auto brains = brains_;  // a brain may switch cameras off while placing
  for (CameraBrain* b : brains) b->PlaceCamera(live);
}

bool CameraRig::SightBlocked(const Vector3& from, const Vector3& to) const {
  const Vector3 line = to - from;
  const float length2 = glm::dot(line, line);
  for (const SightBlocker& b : sightBlockers_) {
    // Finds the segment's nearest point to the centre; a zero-length segment uses its start. From
    // z 0 to z 10 with a centre at x 1, z 4, t is 0.4 and the gap 1, so radius 2 blocks.
    const float t = length2 > 0 ? std::clamp(glm::dot(b.centre - from, line) / length2, 0.f, 1.f) : 0.f;
    const Vector3 nearest = from + line * t;
    if (glm::dot(b.centre - nearest, b.centre - nearest) < b.radius * b.radius) return true;
  }
  return false;
}
