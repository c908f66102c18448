/*
 * Checks an encoded picture's size, decodes it and copies the texels into a shared object,
 * returning null at the first failure.
 */
#include "platform/ads/AdPicture.h"

#include <stb_image.h>

#include <climits>

std::shared_ptr<const SpritePixels> DecodeAdPicture(std::string_view bytes) {
  // stb_image takes the length as an int, so larger inputs are refused before the cast.
  if (bytes.empty() || bytes.size() > INT_MAX) return nullptr;
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());
  int w = 0, h = 0, channels = 0;
  // The size first, so a hostile header cannot ask for a huge allocation.
  if (!stbi_info_from_memory(data, length, &w, &h, &channels)) return nullptr;
  if (w <= 0 || h <= 0 || w > kMaxAdPictureSide || h > kMaxAdPictureSide) return nullptr;
  // The final 4 asks for RGBA whatever the file holds, so a 2 by 3 picture yields 24 bytes.
  stbi_uc* texels = stbi_load_from_memory(data, length, &w, &h, &channels, 4);
  if (!texels) return nullptr;
  auto pixels = std::make_shared<SpritePixels>();
  pixels->width = w;
  pixels->height = h;
  pixels->rgba.assign(texels, texels + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  stbi_image_free(texels);
  return pixels;
}
