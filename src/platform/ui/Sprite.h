#pragma once
// A named image for the UI. Headless code only names sprites; the window draws them, either from
// an image it knows by that name or, failing that, as the procedural shape given here.
// Sprites are shared assets: widgets hold them by shared pointer and compare them by identity.
#include <memory>
#include <string>

#include "platform/core/Math.h"

enum class SpriteShape { Rect, RoundedRect, Circle };

class Sprite {
 public:
  std::string name;
  Vector2 size{100, 100};  // pixels at the canvas' reference resolution
  SpriteShape shape = SpriteShape::Rect;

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
