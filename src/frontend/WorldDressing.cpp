/*
 * Caches props by layout signature and bridge meshes by exact size. A frame runs BeginFrame, then
 * fills the layout, then calls Props, which reads what was gathered.
 */
#include "frontend/WorldDressing.h"

#include "frontend/PropMeshBuilder.h"
#include "platform/camera/CameraRig.h"

WorldDressing::WorldDressing() : bridgeShade_(ShadeRamp({0.5f, 0.5f, 0.5f}, {1, 1, 1}, "RopeBridgeShade")) {}

const std::vector<PropBatch>& WorldDressing::Props() {
  const std::uint32_t signature = layout_.Signature();
  // built_ forces the first build even if the signature equals builtFor_'s initial 0.
  if (!built_ || signature != builtFor_) {
    std::vector<SightBlocker> blockers;
    props_ = ScatterProps(layout_, &blockers);
    CameraRig::Current().SetSightBlockers(std::move(blockers));
    builtFor_ = signature;
    built_ = true;
  }
  return props_;
}

void WorldDressing::BeginFrame() {
  layout_.Clear();
  for (auto it = bridges_.begin(); it != bridges_.end();)
    if (!it->second.drawn) {
      it = bridges_.erase(it);
    } else {
      it->second.drawn = false;
      ++it;
    }
}

const RopeBridgeMeshes& WorldDressing::BridgeOf(const Vector3& size) {
  auto [it, fresh] = bridges_.try_emplace({size.x, size.y, size.z});
  if (fresh) it->second.meshes = BuildRopeBridge(size);
  // Marks the entry as used, so the next BeginFrame keeps it.
  it->second.drawn = true;
  return it->second.meshes;
}
