#pragma once
// One vertex of a UI mesh, as the mesh builder (VertexHelper) hands it out and takes it back.
// Positions are in the widget's local space: canvas units from its pivot, y up.
#include <cmath>
#include <cstdint>

#include "platform/core/Math.h"

// A colour of four bytes, 0..255 per channel.
struct Color32 {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  bool operator==(const Color32&) const = default;

  // Each channel clamped to 0..1, times 255, rounded.
  static Color32 FromColor(const Color& c) {
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(v) * 255.f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
  }
  Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
};

struct UIVertex {
  Vector3 position{0};
  Vector3 normal{0, 0, -1};
  Vector4 tangent{1, 0, 0, -1};
  Color32 color{};
  Vector4 uv0{0}, uv1{0}, uv2{0}, uv3{0};
};
