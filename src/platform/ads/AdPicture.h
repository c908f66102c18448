#pragma once
// An ad's image file (PNG, JPEG or GIF) decoded with stb_image into texels for the window. Pure;
// none for anything else, and for pictures over kMaxSide texels a side (the HTTP client already
// caps the file at 1 MB).
#include <memory>
#include <string_view>

#include "platform/ui/Sprite.h"

inline constexpr int kMaxAdPictureSide = 2048;

std::shared_ptr<const SpritePixels> DecodeAdPicture(std::string_view bytes);
