#pragma once
// A named texture. Headless code only names textures and says how to draw them: the window
// paints the procedural pattern below (with an image of the same name instead, where it has
// one). Textures are shared assets, held by shared pointer and compared by identity.
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/AssetId.h"

enum class TexturePattern { Solid, Checker, Stripes, Noise };

class Texture {
 public:
  AssetId id;
  std::string name;
  int width = 64, height = 64;  // texels
  TexturePattern pattern = TexturePattern::Solid;
  Color primary = Color::white();
  Color secondary = Color::black();  // second colour of checker, stripes and noise
  int repeats = 4;                   // checker cells or stripes across the texture

  static std::shared_ptr<Texture> Create(std::string name, TexturePattern pattern = TexturePattern::Solid,
                                         Color primary = Color::white(), Color secondary = Color::black()) {
    auto t = std::make_shared<Texture>();
    t->name = std::move(name);
    t->pattern = pattern;
    t->primary = primary;
    t->secondary = secondary;
    return t;
  }
};

using TexturePtr = std::shared_ptr<Texture>;
