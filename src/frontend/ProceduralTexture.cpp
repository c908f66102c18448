#include "frontend/ProceduralTexture.h"

#include <algorithm>

#include "platform/ui/UIVertex.h"

namespace {
// A stable hash noise, so the same texture paints the same texels every run.
float Noise(int x, int y) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.f;
}

Color Mix(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

TexelImage PaintTexture(const Texture& texture) {
  TexelImage image;
  image.width = std::clamp(texture.width, 1, 1024);
  image.height = std::clamp(texture.height, 1, 1024);
  image.rgba.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4);
  const int repeats = std::max(texture.repeats, 1);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      int cx = x * repeats / image.width, cy = y * repeats / image.height;
      float t = 0;
      switch (texture.pattern) {
        case TexturePattern::Solid:
          t = 0;
          break;
        case TexturePattern::Checker:
          t = static_cast<float>((cx + cy) % 2);
          break;
        case TexturePattern::Stripes:
          t = static_cast<float>(cx % 2);
          break;
        case TexturePattern::Noise:
          t = Noise(x, y);
          break;
      }
      Color32 c = Color32::FromColor(Mix(texture.primary, texture.secondary, t));
      auto* p = &image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4];
      p[0] = c.r;
      p[1] = c.g;
      p[2] = c.b;
      p[3] = c.a;
    }
  return image;
}
