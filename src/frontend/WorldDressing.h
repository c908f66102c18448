#pragma once
// What the window adds to an arena beyond its pieces, kept across frames: the props scattered
// for the arena's layout (rebuilt only when the layout changes) and the rope bridges' meshes by
// size. The layout is gathered afresh each frame by CollectDrawList.
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "frontend/ArenaProps.h"
#include "frontend/RopeBridgeMesh.h"

class WorldDressing {
 public:
  WorldDressing();

  // Starts a frame's layout afresh and lets go of the bridges the last frame did not draw.
  void BeginFrame();
  ArenaLayout& layout() { return layout_; }
  // The props for the layout gathered this frame.
  const std::vector<PropBatch>& Props();
  const RopeBridgeMeshes& BridgeOf(const Vector3& size);
  // The ramp the bridges' wood and rope are shaded through, under their own colours.
  const TexturePtr& bridgeShade() const { return bridgeShade_; }

 private:
  ArenaLayout layout_;
  std::uint32_t builtFor_ = 0;
  bool built_ = false;
  std::vector<PropBatch> props_;
  struct Bridge {
    RopeBridgeMeshes meshes;
    bool drawn = true;
  };
  std::map<std::tuple<float, float, float>, Bridge> bridges_;
  TexturePtr bridgeShade_;
};
