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
