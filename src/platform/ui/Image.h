#pragma once
// A UI image: a sprite tinted by the graphic's colour. Without a sprite the rectangle is filled
// with the colour alone (a plain panel or the full-screen fade). Fade it through color.a.
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

class Image : public Graphic {
 public:
  SpritePtr sprite;
};
