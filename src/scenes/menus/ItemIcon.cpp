/*
 * Turns a catalogue item into a stack of flat layers, pushed from back to front: the tile, then
 * either a monkey head or a silhouette with the item's parts. Layers use icon space, 0 to 1 from
 * the top-left with y down, while parts are in world units with y up. FrameOf picks the piece of
 * world to show, and both the silhouette and the parts are mapped through it, so they stay lined
 * up.
 */
#include "scenes/menus/ItemIcon.h"

namespace {
constexpr Color kTile{0.9f, 0.88f, 0.8f, 1}, kSilhouette{0.55f, 0.5f, 0.45f, 0.35f}, kEyes{0.1f, 0.08f, 0.06f, 1};
constexpr int kSkins = 0, kOutfits = 1, kGlasses = 2;

// Turns a centre and size into the two corners a layer stores: centre 0.2 with size 0.24 runs from
// 0.08 to 0.32.
SpriteLayer Layer(SpriteShape shape, Vector2 centre, Vector2 size, Color color) {
  return {shape, centre - size * 0.5f, centre + size * 0.5f, color, 0};
}

// Moves each channel the share k of its way to white and keeps alpha: 0.2 at k = 0.45 becomes
// 0.56.
Color Lighter(Color c, float k) { return {c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k, c.a}; }

void AddHead(std::vector<SpriteLayer>& layers, const Texture& skin) {
  layers.push_back(Layer(SpriteShape::Circle, {0.2f, 0.45f}, {0.24f, 0.24f}, skin.secondary));
  layers.push_back(Layer(SpriteShape::Circle, {0.8f, 0.45f}, {0.24f, 0.24f}, skin.secondary));
  // After the ears, so the face covers their inner edges.
  layers.push_back(Layer(SpriteShape::Circle, {0.5f, 0.5f}, {0.66f, 0.66f}, skin.primary));
  if (skin.pattern == TexturePattern::Stripes)
    for (float y : {0.3f, 0.4f}) layers.push_back(Layer(SpriteShape::Rect, {0.5f, y}, {0.34f, 0.04f}, skin.secondary));
  if (skin.pattern == TexturePattern::Checker)
    for (Vector2 at : {Vector2(0.4f, 0.3f), Vector2(0.6f, 0.38f), Vector2(0.4f, 0.46f)})
      layers.push_back(Layer(SpriteShape::Rect, at, {0.1f, 0.08f}, skin.secondary));
  layers.push_back(Layer(SpriteShape::Circle, {0.5f, 0.62f}, {0.42f, 0.34f}, Lighter(skin.primary, 0.45f)));
  for (float x : {0.4f, 0.6f}) layers.push_back(Layer(SpriteShape::Circle, {x, 0.46f}, {0.08f, 0.08f}, kEyes));
}

// Where the part a category sits on is drawn, in world units: its centre and the span the icon shows.
struct PartFrame {
  Vector2 centre;
  float span;
};
PartFrame FrameOf(int category) {
  if (category == kOutfits) return {{0, 0.8f}, 1.3f};
  if (category == kGlasses) return {{0, 0}, 0.55f};
  return {{0, 0.15f}, 0.8f};  // hats, over the head
}

void AddSilhouette(std::vector<SpriteLayer>& layers, int category, const PartFrame& f) {
  auto toIcon = [&](Vector2 world) {
    // The y difference is reversed to turn world up into icon up.
    return Vector2(0.5f, 0.5f) + Vector2(world.x - f.centre.x, f.centre.y - world.y) / f.span;
  };
  if (category == kOutfits)
    layers.push_back(Layer(SpriteShape::RoundedRect, toIcon({0, 0.75f}), Vector2(0.62f, 0.9f) / f.span, kSilhouette));
  else
    layers.push_back(Layer(SpriteShape::Circle, toIcon({0, category == kGlasses ? 0.02f : 0}),
                           Vector2(0.5f, 0.5f) / f.span, kSilhouette));
}

SpriteShape FrontView(MeshKind kind) {
  switch (kind) {
    case MeshKind::Sphere:
      return SpriteShape::Circle;
    case MeshKind::Capsule:
      return SpriteShape::RoundedRect;
    default:
      return SpriteShape::Rect;
  }
}
}  // namespace

SpritePtr ItemIconSprite(int category, const CatalogItem& item) {
  SpritePtr sprite = Sprite::Create(item.icon, {130, 130}, SpriteShape::RoundedRect);
  sprite->layers.push_back({SpriteShape::RoundedRect, {0, 0}, {1, 1}, kTile, 0});
  if (category == kSkins) {
    const Texture fallback;
    AddHead(sprite->layers, item.texture ? *item.texture : fallback);
    return sprite;
  }
  const PartFrame frame = FrameOf(category);
  AddSilhouette(sprite->layers, category, frame);
  for (const ItemPart& part : item.parts) {
    // A hat part at y = 0.35 lands at 0.5 + (0.15 - 0.35) / 0.8 = 0.25, above the middle. Depth is
    // dropped, so list order alone decides which part covers another.
    const Vector2 centre =
        Vector2(0.5f, 0.5f) + Vector2(part.position.x - frame.centre.x, frame.centre.y - part.position.y) / frame.span;
    const Color color{part.color.r, part.color.g, part.color.b, 1};
    sprite->layers.push_back(
        Layer(FrontView(part.shape), centre, Vector2(part.size.x, part.size.y) / frame.span, color));
  }
  return sprite;
}
