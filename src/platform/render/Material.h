#pragma once
// Surface settings of a renderer: a base colour and textures by shader property name, each with
// an offset and a tiling scale in texture units. The main texture lives under
// mainTexturePropertyName ("_BaseMap", the lit shader's base map); "_MainTex" names the same slot,
// so code written for either name reaches it. Materials are shared by pointer: changing one
// changes every renderer that uses it; Renderer::material() gives a renderer its own copy.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

// What a surface is to the renderer's procedural detail, set by the scene that makes the
// material (the renderer never reads a material's name): an arena's ground, climbable wall or
// obstacle, or a rope bridge's deck (a box drawn as planks and ropes).
enum class SurfaceHint { Plain, Ground, Climbable, Obstacle, RopeBridge };

struct TextureSlot {
  TexturePtr texture;
  Vector2 offset{0, 0};
  Vector2 scale{1, 1};
};

class Material {
 public:
  explicit Material(std::string materialName = "Material") : name(std::move(materialName)) {}

  std::string name;
  Color color = Color::white();
  SurfaceHint surface = SurfaceHint::Plain;
  std::string mainTexturePropertyName = "_BaseMap";

  static std::shared_ptr<Material> Create(std::string name, Color color = Color::white(),
                                          SurfaceHint surface = SurfaceHint::Plain) {
    auto m = std::make_shared<Material>(std::move(name));
    m->color = color;
    m->surface = surface;
    return m;
  }

  void SetTexture(std::string_view property, TexturePtr texture);
  TexturePtr GetTexture(std::string_view property) const;  // nullptr when unset
  bool HasTexture(std::string_view property) const { return GetTexture(property) != nullptr; }
  void SetTextureOffset(std::string_view property, Vector2 offset);
  Vector2 GetTextureOffset(std::string_view property) const;  // 0,0 when unset

  TexturePtr mainTexture() const { return GetTexture(mainTexturePropertyName); }
  void SetMainTexture(TexturePtr texture) { SetTexture(mainTexturePropertyName, std::move(texture)); }
  Vector2 mainTextureOffset() const { return GetTextureOffset(mainTexturePropertyName); }
  void SetMainTextureOffset(Vector2 offset) { SetTextureOffset(mainTexturePropertyName, offset); }

  // Every set slot by property name, for drawing.
  const std::map<std::string, TextureSlot, std::less<>>& textures() const { return textures_; }

 private:
  std::string_view Resolve(std::string_view property) const;
  TextureSlot& Slot(std::string_view property);
  const TextureSlot* FindSlot(std::string_view property) const;
  std::map<std::string, TextureSlot, std::less<>> textures_;
};

using MaterialPtr = std::shared_ptr<Material>;
