/*
 * Translates between layer names and layer numbers through one table built at compile time and
 * indexed by layer. Lookups by name scan it in index order, and GetMask turns names into bits
 * through NameToLayer, so the table is the single place that binds a name to its number.
 */
#include "platform/physics/LayerMask.h"

#include <array>
#include <string>

#include "platform/core/Debug.h"

namespace {
constexpr std::array<std::string_view, Layer::Count> kNames = [] {
  std::array<std::string_view, Layer::Count> names{};
  names[Layer::Default] = "Default";
  names[Layer::TransparentFX] = "TransparentFX";
  names[Layer::IgnoreRaycast] = "Ignore Raycast";
  names[Layer::Water] = "Water";
  names[Layer::UI] = "UI";
  names[Layer::Ground] = "Ground";
  names[Layer::Wall] = "Wall";
  names[Layer::Character] = "Character";
  names[Layer::Runner] = "Runner";
  names[Layer::Hunter] = "Hunter";
  names[Layer::Banana] = "Banana";
  names[Layer::DropZone] = "DropZone";
  names[Layer::Trigger] = "Trigger";
  return names;
}();
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed slots hold empty views, so without this test an empty name would match slot 3, the
  // first unnamed one.
  if (name.empty()) return -1;
  for (int i = 0; i < Layer::Count; ++i)
    if (kNames[i] == name) return i;
  return -1;
}

std::string_view LayerMask::LayerToName(int layer) {
  return layer >= 0 && layer < Layer::Count ? kNames[layer] : std::string_view();
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  // Ground and Wall give 1 << 6 | 1 << 7 = 192; repeating a name changes nothing.
  unsigned mask = 0;
  for (std::string_view name : names) {
    int layer = NameToLayer(name);
    if (layer < 0)
      Debug::LogWarning("LayerMask::GetMask: no layer named '" + std::string(name) + "'");
    else
      mask |= 1u << layer;
  }
  return static_cast<int>(mask);
}
