#pragma once
// The rig's per-engine registry of rig cameras and brains (an Engine Service). Rig cameras and
// brains join it while active and enabled; its EndOfFrame hook hands each brain the live camera.
#include <cstdint>
#include <vector>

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

 private:
  std::vector<RigCamera*> cameras_;
  std::vector<CameraBrain*> brains_;
  std::uint64_t nextStamp_ = 1;
  std::uint64_t hook_ = 0;
};
