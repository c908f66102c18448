/*
 * Stores texture slots by property name, with every lookup going through Resolve so both names of
 * the main texture reach one slot. Setters create a missing slot; getters never do.
 */
#include "platform/render/Material.h"

// The result views either the argument or mainTexturePropertyName, so it must not outlive them.
std::string_view Material::Resolve(std::string_view property) const {
  return property == "_MainTex" ? std::string_view(mainTexturePropertyName) : property;
}

TextureSlot& Material::Slot(std::string_view property) {
  std::string_view key = Resolve(property);
  auto it = textures_.find(key);
  if (it == textures_.end()) it = textures_.emplace(std::string(key), TextureSlot{}).first;
  return it->second;
}

const TextureSlot* Material::FindSlot(std::string_view property) const {
  auto it = textures_.find(Resolve(property));
  return it == textures_.end() ? nullptr : &it->second;
}

void Material::SetTexture(std::string_view property, TexturePtr texture) {
  Slot(property).texture = std::move(texture);
}

TexturePtr Material::GetTexture(std::string_view property) const {
  const TextureSlot* s = FindSlot(property);
  return s ? s->texture : nullptr;
}

// Setting an offset first creates a slot without a texture, so HasTexture stays false.
void Material::SetTextureOffset(std::string_view property, Vector2 offset) { Slot(property).offset = offset; }

Vector2 Material::GetTextureOffset(std::string_view property) const {
  const TextureSlot* s = FindSlot(property);
  return s ? s->offset : Vector2(0, 0);
}
