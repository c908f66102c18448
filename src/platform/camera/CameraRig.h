#pragma once
// The rig's per-engine registry of rig cameras and brains (an Engine Service). Rig cameras and
// brains join it while active and enabled; its EndOfFrame hook hands each brain the live camera.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

// Something drawn without a collider that a camera framing a character should not look through
// (an arena's bushes and rocks, dressed by the window): a sphere in world units.
struct SightBlocker {
  Vector3 centre{0};
  float radius = 0;
};

class CameraBrain;
class RigCamera;

class CameraRig {
 public:
  CameraRig();
  ~CameraRig();
  CameraRig(const CameraRig&) = delete;
  CameraRig& operator=(const CameraRig&) = delete;

  static CameraRig& Current();

  // Returns the camera's activation stamp (larger = enabled more recently).
  std::uint64_t Add(RigCamera& camera);
  void Remove(RigCamera& camera);
  void Add(CameraBrain& brain);
  void Remove(CameraBrain& brain);

  // The active rig camera of highest priority; nullptr when none.
  RigCamera* LiveCamera() const;
  void Update();

  // Set by the window whenever it dresses an arena afresh; empty headless and in the menus.
  const std::vector<SightBlocker>& sightBlockers() const { return sightBlockers_; }
  void SetSightBlockers(std::vector<SightBlocker> blockers) { sightBlockers_ = std::move(blockers); }
  // Whether the segment from `from` to `to` passes through a sight blocker.
  bool SightBlocked(const Vector3& from, const Vector3& to) const;

 private:
  std::vector<RigCamera*> cameras_;
  std::vector<CameraBrain*> brains_;
  std::vector<SightBlocker> sightBlockers_;
  std::uint64_t nextStamp_ = 1;
  std::uint64_t hook_ = 0;
};
