/*
 * Looks things up in a loaded model by linear search over its lists; for a clip or joint name used
 * twice, the first one wins.
 */
#include "platform/models/ModelAsset.h"

#include <algorithm>

bool AnimationClip::Animates(int joint) const {
  return std::any_of(channels.begin(), channels.end(), [&](const ClipChannel& c) { return c.joint == joint; });
}

const AnimationClip* ModelAsset::Clip(std::string_view name) const {
  for (const AnimationClip& c : clips)
    if (c.name == name) return &c;
  return nullptr;
}

std::optional<int> ModelAsset::Joint(std::string_view name) const {
  for (size_t i = 0; i < joints.size(); ++i)
    if (joints[i].name == name) return static_cast<int>(i);
  return std::nullopt;
}

// The pointers lead into `parts`, so they hold only while the asset lives.
std::vector<const ModelPart*> ModelAsset::PartsOf(std::string_view node) const {
  std::vector<const ModelPart*> out;
  for (const ModelPart& p : parts)
    if (p.name == node) out.push_back(&p);
  return out;
}
