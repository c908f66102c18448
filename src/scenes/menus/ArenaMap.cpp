/*
 * Draws a top-down picture of an arena as a stack of flat sprite layers. Each geometry piece is
 * first reduced to a ground rectangle, and the bounds of these rectangles fix one MapFrame that
 * turns world x and z into map units. The pieces are then sorted by surface and height, because a
 * later layer covers an earlier one. The jail and the bananas go through the same frame and come
 * last, so they stay visible.
 */
#include "scenes/menus/ArenaMap.h"

#include <algorithm>

#include "platform/ui/Rect.h"

namespace {
constexpr Color kJail{0.25f, 0.25f, 0.3f, 1}, kBanana{1, 0.85f, 0.1f, 1}, kDrop{1, 0.85f, 0.1f, 0.45f};

// The piece's footprint on the ground plane (x, z), grown to hold it when it is turned.
Rect Footprint(const GeometryPiece& piece) {
  // The three half axes of the box are turned, and their absolute x and z parts are added up. A
  // piece of size 4 by 1 by 2 turned 90 degrees about y gets half extents of 1 in x and 2 in z, so
  // its footprint is 2 wide and 4 deep.
  const Quaternion turn = Quat::Euler(piece.rotation.x, piece.rotation.y, piece.rotation.z);
  Vector2 half(0);
  for (const Vector3 axis : {Vector3(piece.size.x, 0, 0), Vector3(0, piece.size.y, 0), Vector3(0, 0, piece.size.z)}) {
    const Vector3 a = turn * (axis * 0.5f);
    half += Vector2(std::abs(a.x), std::abs(a.z));
  }
  // The rectangle's y and height hold world z here, which is also what MapFrame::Layer expects.
  return {piece.position.x - half.x, piece.position.z - half.y, half.x * 2, half.y * 2};
}

Color Lighter(Color c, float k) { return {c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k, 1}; }

struct MapFrame {
  Vector2 origin{0};  // world x, z at the map's left, top
  float scale = 1;    // map units (0..1) per world unit
  Vector2 pad{0};     // centres the arena's longer side
  // World z grows upwards on the map while map y grows downwards, so z is subtracted from the
  // greatest z. A point at origin.y lands at pad.y, the top edge.
  Vector2 ToMap(float x, float z) const { return {pad.x + (x - origin.x) * scale, pad.y + (origin.y - z) * scale}; }
  SpriteLayer Layer(const Rect& world, SpriteShape shape, Color color) const {
    // The corner with the greater z comes first because the flip gives it the smaller map y, which
    // keeps a at the top left and b at the bottom right.
    const Vector2 a = ToMap(world.x, world.y + world.height), b = ToMap(world.x + world.width, world.y);
    return {shape, a, b, color, 0};
  }
};

MapFrame FrameOf(const std::vector<Rect>& rects) {
  Vector2 lo(1e9f), hi(-1e9f);
  for (const Rect& r : rects) {
    lo = glm::min(lo, r.min());
    hi = glm::max(hi, r.max());
  }
  // The lower bound keeps the scale finite when the footprints have no extent.
  const Vector2 span = glm::max(hi - lo, Vector2(1e-3f));
  MapFrame frame;
  frame.scale = 1.f / std::max(span.x, span.y);
  frame.origin = {lo.x, hi.y};
  // Both axes share one scale, so the shorter side leaves room to split. A span of 40 by 20 gives
  // a scale of 1/40 and a pad of 0 in x and 0.25 in y.
  frame.pad = (Vector2(1) - span * frame.scale) * 0.5f;
  return frame;
}
}  // namespace

SpritePtr ArenaMapSprite(const ArenaData& arena) {
  SpritePtr sprite = Sprite::Create(arena.name + " map");
  std::vector<const GeometryPiece*> pieces;
  std::vector<Rect> rects;
  for (const GeometryPiece& piece : arena.geometry) {
    pieces.push_back(&piece);
    rects.push_back(Footprint(piece));
  }
  // Must come before FrameOf and order.front(), which both need at least one piece.
  if (pieces.empty()) return sprite;
  const MapFrame frame = FrameOf(rects);

  // Floors first, lowest to highest; what stands on them after.
  std::vector<size_t> order(pieces.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  auto top = [&](size_t i) { return pieces[i]->position.y + pieces[i]->size.y * 0.5f; };
  // Sorts indices, not pieces, so that pieces and rects stay matched. The stable sort keeps pieces
  // of equal height in the arena's own order.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    const bool floorA = pieces[a]->surface == SurfaceKind::Ground, floorB = pieces[b]->surface == SurfaceKind::Ground;
    if (floorA != floorB) return floorA;
    return top(a) < top(b);
  });
  float lowest = top(order.front()), highest = lowest;
  for (size_t i : order) {
    lowest = std::min(lowest, top(i));
    highest = std::max(highest, top(i));
  }
  for (size_t i : order) {
    const GeometryPiece& piece = *pieces[i];
    // The range spans the tops of all pieces, not just the floors. With tops from 0 to 4, a floor
    // at 2 gets 0.5 and is mixed 0.175 of the way to white.
    const float height = (top(i) - lowest) / std::max(highest - lowest, 1e-3f);
    const Color color = piece.surface == SurfaceKind::Ground     ? Lighter(arena.palette.ground, 0.35f * height)
                        : piece.surface == SurfaceKind::Obstacle ? Lighter(arena.palette.wall, 0.2f)
                                                                 : arena.palette.wall;
    sprite->layers.push_back(frame.Layer(rects[i], SpriteShape::Rect, color));
  }
  // The wall thickness counts on both sides, so an inner width of 4 with walls of 0.5 is drawn 5
  // wide.
  const Vector2 jail = arena.jail.innerSize + Vector2(arena.jail.wallThickness * 2);
  sprite->layers.push_back(frame.Layer(
      {arena.jail.point.x - jail.x / 2, arena.jail.point.z - jail.y / 2, jail.x, jail.y}, SpriteShape::Rect, kJail));
  // The drop zone goes in before its banana, so the banana's dot stays on top where the two
  // overlap.
  for (const BananaData& banana : arena.bananas) {
    const DropZoneData& d = banana.dropZone;
    sprite->layers.push_back(frame.Layer({d.position.x - d.size.x / 2, d.position.z - d.size.z / 2, d.size.x, d.size.z},
                                         SpriteShape::Circle, kDrop));
    constexpr float kBananaSize = 1.6f;  // world units: large enough to see on a card
    sprite->layers.push_back(frame.Layer(
        {banana.position.x - kBananaSize / 2, banana.position.z - kBananaSize / 2, kBananaSize, kBananaSize},
        SpriteShape::Circle, kBanana));
  }
  return sprite;
}
