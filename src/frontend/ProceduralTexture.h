#pragma once
// The texels of a named texture, painted from its pattern (Texture.h): RGBA bytes, row by row
// from the bottom (as OpenGL reads them). Sizes are clamped to 1..1024 texels a side.
#include <cstdint>
#include <vector>

#include "platform/render/Texture.h"

struct TexelImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
};

TexelImage PaintTexture(const Texture& texture);

// One tile of the world shader's detail noise, `size` texels a side, seamless when repeated:
// red is value noise over 8 x 8 cells, green its sum with two finer octaves (16 and 32 cells, at
// 0.55, 0.3 and 0.15), blue and alpha the same two with other seeds.
TexelImage PaintDetailNoise(int size);
