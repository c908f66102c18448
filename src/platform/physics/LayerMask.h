#pragma once
// The 32 physics layers and masks over them. A game object's `layer` (0..31) picks one layer; a
// mask is an int whose bit n selects layer n (-1 = every layer), as the queries in Physics.h take.
// The name table is fixed: these are the layers the arenas, characters and pick-ups use.
#include <initializer_list>
#include <string_view>

namespace Layer {
inline constexpr int Default = 0;
inline constexpr int TransparentFX = 1;
inline constexpr int IgnoreRaycast = 2;  // left out of the default ray and sphere-check masks
inline constexpr int Water = 4;
inline constexpr int UI = 5;
inline constexpr int Ground = 6;     // walkable floors and ramps
inline constexpr int Wall = 7;       // climbable walls
inline constexpr int Character = 8;  // character bodies that detection should not see
inline constexpr int Runner = 9;     // runner characters (what hunters detect)
inline constexpr int Hunter = 10;    // hunter characters
inline constexpr int Banana = 11;    // pickable bananas
inline constexpr int DropZone = 12;  // banana drop-zone triggers
inline constexpr int Trigger = 13;   // other trigger areas (catch triggers, pick-up reach)
inline constexpr int Count = 32;
}  // namespace Layer

struct LayerMask {
  int value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(int bits) : value(bits) {}
  constexpr operator int() const { return value; }
  constexpr bool Contains(int layer) const {
    return layer >= 0 && layer < Layer::Count && (static_cast<unsigned>(value) >> layer & 1u);
  }

  // Layer index of a name, or -1 for a name not in the table.
  static int NameToLayer(std::string_view name);
  // Name of a layer, or "" for an unnamed or out-of-range index.
  static std::string_view LayerToName(int layer);
  // Mask of the named layers; an unknown name adds nothing and logs a warning.
  static int GetMask(std::initializer_list<std::string_view> names);
  template <class... Names>
  static int GetMask(Names... names) {
    return GetMask({std::string_view(names)...});
  }
};
