/*
 * Turns a catalogue item into its shop icon by one of two routes. A skin becomes a stack of flat
 * layers, a tile and then a head coloured from the item's texture, or from a default Texture when
 * it has none. The other categories get pixels ray-traced during the call, which costs far more
 * than the layers.
 */
#include "scenes/menus/ItemIcon.h"

#include "scenes/menus/ItemPicture.h"

namespace {
constexpr Color kTile{0.9f, 0.88f, 0.8f, 1}, kEyes{0.1f, 0.08f, 0.06f, 1};
constexpr int kSkins = 0;

// Centre and size are fractions of the icon, turned into two opposite corners: centre 0.2 with
// size 0.24 spans 0.08 to 0.32.
SpriteLayer Layer(SpriteShape shape, Vector2 centre, Vector2 size, Color color) {
  return {shape, centre - size * 0.5f, centre + size * 0.5f, color, 0};
}

Color Lighter(Color c, float k) { return {c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k, c.a}; }

void AddHead(std::vector<SpriteLayer>& layers, const Texture& skin) {
  // The order is the stacking: ears, head, pattern, muzzle, eyes, so the head hides the ears'
  // inner parts.
  layers.push_back(Layer(SpriteShape::Circle, {0.2f, 0.45f}, {0.24f, 0.24f}, skin.secondary));
  layers.push_back(Layer(SpriteShape::Circle, {0.8f, 0.45f}, {0.24f, 0.24f}, skin.secondary));
  layers.push_back(Layer(SpriteShape::Circle, {0.5f, 0.5f}, {0.66f, 0.66f}, skin.primary));
  if (skin.pattern == TexturePattern::Stripes)
    for (float y : {0.3f, 0.4f}) layers.push_back(Layer(SpriteShape::Rect, {0.5f, y}, {0.34f, 0.04f}, skin.secondary));
  if (skin.pattern == TexturePattern::Checker)
    for (Vector2 at : {Vector2(0.4f, 0.3f), Vector2(0.6f, 0.38f), Vector2(0.4f, 0.46f)})
      layers.push_back(Layer(SpriteShape::Rect, at, {0.1f, 0.08f}, skin.secondary));
  layers.push_back(Layer(SpriteShape::Circle, {0.5f, 0.62f}, {0.42f, 0.34f}, Lighter(skin.primary, 0.45f)));
  for (float x : {0.4f, 0.6f}) layers.push_back(Layer(SpriteShape::Circle, {x, 0.46f}, {0.08f, 0.08f}, kEyes));
}
}  // namespace

SpritePtr ItemIconSprite(int category, const CatalogItem& item) {
  SpritePtr sprite = Sprite::Create(item.icon, {130, 130}, SpriteShape::RoundedRect);
  if (category != kSkins) {
    sprite->pixels = RenderItemPicture(category, item);
    return sprite;
  }
  sprite->layers.push_back({SpriteShape::RoundedRect, {0, 0}, {1, 1}, kTile, 0});
  const Texture fallback;
  AddHead(sprite->layers, item.texture ? *item.texture : fallback);
  return sprite;
}
