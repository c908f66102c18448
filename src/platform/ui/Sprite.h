#pragma once
// A named image for the UI. Headless code only names sprites; the window draws them, either from
// an image it knows by that name or, failing that, as the procedural shape given here.
// Sprites are shared assets: widgets hold them by shared pointer and compare them by identity.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

enum class SpriteShape { Rect, RoundedRect, Circle };

// Decoded texels (RGBA, rows from the top) that the window draws stretched over the widget's
// rectangle in place of the shape: pictures that arrive at run time, such as an ad's image.
struct SpritePixels {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
};

class Sprite {
 public:
  std::string name;
  Vector2 size{100, 100};  // pixels at the canvas' reference resolution
  SpriteShape shape = SpriteShape::Rect;
  std::shared_ptr<const SpritePixels> pixels;  // none: the named image or the shape

  static std::shared_ptr<Sprite> Create(std::string name, Vector2 size = {100, 100},
                                        SpriteShape shape = SpriteShape::Rect) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    s->size = size;
    s->shape = shape;
    return s;
  }
};

using SpritePtr = std::shared_ptr<Sprite>;
