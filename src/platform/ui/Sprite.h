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

// One shape of a sprite drawn in code (an item's icon, an arena's map), placed in the sprite's
// unit square: x right, y down, 0..1 across the image's rectangle.
struct SpriteLayer {
  SpriteShape shape = SpriteShape::Rect;
  Vector2 min{0}, max{1};
  Color color = Color::white();
  float outline = 0;  // 0 fills the shape; else the ring's width, as a fraction of its shorter side
};

class Sprite {
 public:
  std::string name;
  Vector2 size{100, 100};  // pixels at the canvas' reference resolution
  SpriteShape shape = SpriteShape::Rect;
  std::shared_ptr<const SpritePixels> pixels;  // none: the named image or the shape
  // When set, the image draws these in order, tinted by its colour, instead of its shape.
  std::vector<SpriteLayer> layers;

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
