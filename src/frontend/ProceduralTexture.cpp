/*
 * Fills RGBA byte images on the CPU, one texel at a time, from functions of the texel's position
 * alone. PaintTexture reduces the pattern to a blend factor t for each texel, mixes the primary
 * and secondary colours by it and stores the result as bytes. PaintDetailNoise skips the colours
 * and writes a different noise into each channel. Both draw their randomness from the hash in
 * Noise, which keeps no state, so texels could be painted in any order with the same result.
 */
#include "frontend/ProceduralTexture.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/UIVertex.h"

namespace {
// A stable hash noise, so the same texture paints the same texels every run.
float Noise(int x, int y) {
  // The casts to unsigned make negative coordinates and overflowing products wrap in a defined
  // way.
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  // Folds the high bits into the low 16 and divides by 65535, so both 0 and 1 can come out.
  return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.f;
}

// Smooth value noise at (x, y) in 0..1 of the tile, `cells` lattice cells a side, wrapping.
float TileNoise(float x, float y, int cells, int seed) {
  const float fx = x * static_cast<float>(cells), fy = y * static_cast<float>(cells);
  const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
  float tx = fx - static_cast<float>(ix), ty = fy - static_cast<float>(iy);
  // Eases the fraction so its slope is zero at each lattice point, which hides creases between
  // cells: 0.25 becomes 0.0625 * 2.5 = 0.156.
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  // The modulo joins opposite edges: with 8 cells, x = 0.97 lies in cell 7 and blends towards
  // column 8 % 8 = 0. The seed shifts the lookup to another region of the hash.
  auto at = [&](int i, int j) { return Noise((i % cells) + seed * 7919, (j % cells) + seed * 104729); };
  const float a = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * tx;
  const float b = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * tx;
  return a + (b - a) * ty;
}

// The weights add up to 1, so the sum stays in 0..1. It uses up three seeds, seed to seed + 2.
float TileFbm(float x, float y, int seed) {
  return 0.55f * TileNoise(x, y, 8, seed) + 0.3f * TileNoise(x, y, 16, seed + 1) +
         0.15f * TileNoise(x, y, 32, seed + 2);
}

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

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
      // Repeats counts single cells, not pairs of colours: at width 64 and repeats 2, x = 0..31 is
      // cell 0 and 32..63 is cell 1.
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
          // Hashes the texel rather than the cell, so repeats has no effect on this pattern.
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

TexelImage PaintDetailNoise(int size) {
  TexelImage image;
  // The lower limit of 8 leaves at least one texel for each cell of the coarsest lattice.
  image.width = image.height = std::clamp(size, 8, 1024);
  image.rgba.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4);
  std::uint8_t* p = image.rgba.data();
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x, p += 4) {
      // Sampling at texel centres keeps u below 1 and spaces the last texel and the next tile's
      // first like any other neighbours.
      const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(image.width);
      const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(image.height);
      p[0] = Byte(TileNoise(u, v, 8, 1));
      p[1] = Byte(TileFbm(u, v, 4));
      p[2] = Byte(TileNoise(u, v, 8, 9));
      p[3] = Byte(TileFbm(u, v, 12));
    }
  return image;
}
