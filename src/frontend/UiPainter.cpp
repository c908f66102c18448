/*
 * Paints the event system's graphics in order into an ImGui draw list, each one converted from
 * y-up to y-down pixels, clipped to its scroll view and dimmed if its widget cannot be used. Paint
 * walks the graphics and slips each radar in at the point where its HUD ends. PaintGraphic picks
 * the image, sprite or text path and then adds slider and toggle parts on top. The glyph helper
 * and mesh are members reused from one text to the next, so their contents hold only until the
 * next text is painted.
 */
#include "frontend/UiPainter.h"

#include <cstdint>

#include "frontend/FontGlyphs.h"
#include "frontend/RadarPainter.h"
#include "platform/core/GameObject.h"
#include "platform/radar/HudNavigationSystem.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

DrawRect ToDrawRect(const Rect& r, float screenHeight) {
  float top = r.yFromTop(screenHeight);
  return {{r.x, top}, {r.x + r.width, top + r.height}};
}

// Dimming scales the colour but not the alpha, so a dimmed widget covers what lies behind it as
// much as before. White becomes a grey of 0.55.
ImU32 PackColor(const Color& c, bool dim) {
  float k = dim ? 0.55f : 1.f;
  return ImGui::ColorConvertFloat4ToU32(
      {Mathf::Clamp01(c.r * k), Mathf::Clamp01(c.g * k), Mathf::Clamp01(c.b * k), Mathf::Clamp01(c.a)});
}

namespace {
// A widget under a non-interactable selectable draws dimmed.
bool Dimmed(const GameObject& go) {
  // The nearest Selectable going upwards decides alone; those further out are not asked.
  for (const Transform* t = &go.transform(); t; t = t->parent())
    if (const Selectable* s = t->gameObject().GetComponent<Selectable>()) return !s->IsInteractable();
  return false;
}

// Corners round by a quarter of the shorter side, up to kMaxCornerRadius units of a 1080-pixel
// screen, so a large popup stays a panel rather than a pill.
constexpr float kMaxCornerRadius = 36;

void PaintShapeIn(ImDrawList& dl, ImVec2 min, ImVec2 max, SpriteShape shape, ImU32 col, float outline, float uiScale) {
  const float w = max.x - min.x, h = max.y - min.y, side = std::min(w, h);
  // `outline` is a fraction of the shorter side, and 0 means filled. On a 1080-pixel screen a side
  // of 40 gets corners of 10, while a side of 400 gets 36 instead of 100.
  const float ring = outline * side, corner = std::min(side * 0.25f, kMaxCornerRadius * uiScale);
  switch (shape) {
    case SpriteShape::Rect:
      if (ring > 0)
        dl.AddRect(min, max, col, 0, 0, ring);
      else
        dl.AddRectFilled(min, max, col);
      break;
    case SpriteShape::RoundedRect:
      if (ring > 0)
        dl.AddRect(min, max, col, corner, 0, ring);
      else
        dl.AddRectFilled(min, max, col, corner);
      break;
    case SpriteShape::Circle: {
      const ImVec2 c{(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f};
      // ImGui centres a stroke on the radius it is given, so the radius gives up half the ring to
      // keep the outer edge inside the box.
      if (ring > 0)
        dl.AddCircle(c, (side - ring) * 0.5f, col, 48, ring);
      else
        dl.AddCircleFilled(c, side * 0.5f, col, 48);
      break;
    }
  }
}

Color Tinted(const Color& layer, const Color& tint) {
  return {layer.r * tint.r, layer.g * tint.g, layer.b * tint.b, layer.a * tint.a};
}

void PaintShape(ImDrawList& dl, const DrawRect& r, const Image& image, bool dim, float uiScale) {
  // An image with no sprite is a plain rectangle; a sprite without layers is its own shape, filled
  // in the image's colour.
  if (!image.sprite || image.sprite->layers.empty()) {
    const SpriteShape shape = image.sprite ? image.sprite->shape : SpriteShape::Rect;
    PaintShapeIn(dl, r.min, r.max, shape, PackColor(image.color, dim), 0, uiScale);
    return;
  }
  const float w = r.max.x - r.min.x, h = r.max.y - r.min.y;
  for (const SpriteLayer& layer : image.sprite->layers) {
    // Layer corners are fractions of the image's rectangle, measured from its top left because y
    // already runs down here.
    const ImVec2 min{r.min.x + layer.min.x * w, r.min.y + layer.min.y * h};
    const ImVec2 max{r.min.x + layer.max.x * w, r.min.y + layer.max.y * h};
    PaintShapeIn(dl, min, max, layer.shape, PackColor(Tinted(layer.color, image.color), dim), layer.outline, uiScale);
  }
}

void PaintSlider(ImDrawList& dl, const DrawRect& r, const Slider& s) {
  const bool dim = !s.IsInteractable();
  const float h = r.max.y - r.min.y, midY = (r.min.y + r.max.y) * 0.5f;
  const float track = std::max(4.f, h * 0.3f);
  // The fill ends and the knob sits at this x: a value of 0.25 on a slider running from 100 to 300
  // gives 150.
  const float x = r.min.x + (r.max.x - r.min.x) * s.normalizedValue();
  dl.AddRectFilled({r.min.x, midY - track * 0.5f}, {r.max.x, midY + track * 0.5f},
                   PackColor({0.2f, 0.2f, 0.25f, 0.8f}, dim), track * 0.5f);
  dl.AddRectFilled({r.min.x, midY - track * 0.5f}, {x, midY + track * 0.5f}, PackColor({0.35f, 0.75f, 0.35f, 1}, dim),
                   track * 0.5f);
  dl.AddCircleFilled({x, midY}, std::max(6.f, h * 0.45f), PackColor(Color::white(), dim), 24);
}

void PaintToggle(ImDrawList& dl, const DrawRect& r, const Toggle& t) {
  const bool dim = !t.IsInteractable();
  const float h = r.max.y - r.min.y, side = std::min(h, r.max.x - r.min.x) * 0.8f;
  // The box is centred vertically and set in from the left by a tenth of the height: a row 30 high
  // gets a box of 24 with 3 pixels around it on those sides.
  const ImVec2 a{r.min.x + h * 0.1f, r.min.y + (h - side) * 0.5f}, b{a.x + side, a.y + side};
  dl.AddRectFilled(a, b, PackColor({1, 1, 1, 0.9f}, dim), side * 0.15f);
  if (t.isOn()) {
    const ImU32 tick = PackColor({0.15f, 0.6f, 0.2f, 1}, dim);
    const float th = std::max(2.f, side * 0.14f);
    // The two strokes share the point (0.42, 0.78) of the box, which forms the tick's corner.
    dl.AddLine({a.x + side * 0.2f, a.y + side * 0.55f}, {a.x + side * 0.42f, a.y + side * 0.78f}, tick, th);
    dl.AddLine({a.x + side * 0.42f, a.y + side * 0.78f}, {a.x + side * 0.82f, a.y + side * 0.25f}, tick, th);
  }
}
}  // namespace

// A radar draws with its HUD: after the last graphic under the radar's parent, so a popup
// opened over the HUD covers it too.
void UiPainter::Paint(ImDrawList& dl, Vector2 screenSize) {
  // A radar waits here until it is painted; its pointer is then nulled so that it is drawn once
  // per frame.
  struct Pending {
    const HudNavigationSystem* radar;
    bool reached = false;  // a graphic of its HUD was drawn
  };
  std::vector<Pending> radars;
  for (const HudNavigationSystem* r : LiveRadars()) radars.push_back({r});
  auto within = [](const Graphic& g, const HudNavigationSystem& r) {
    // A radar without a parent matches no graphic, so it is left for the loop after the graphics.
    const Transform* hud = r.transform().parent();
    for (const Transform* t = &g.transform(); t; t = t->parent())
      if (t == hud) return true;
    return false;
  };
  for (Graphic* g : EventSystem::current().GraphicsInDrawOrder()) {
    for (Pending& p : radars)
      if (p.radar) {
        const bool inside = within(*g, *p.radar);
        // The first graphic outside the HUD after one inside it marks the HUD's end, and the radar
        // goes beneath that graphic.
        if (p.reached && !inside) {
          PaintRadar(dl, *p.radar, screenSize);
          p.radar = nullptr;
        }
        p.reached = p.reached || inside;
      }
    PaintGraphic(dl, *g, screenSize);
  }
  // Still waiting are the radars whose HUD came last in the order or had no graphic at all.
  for (const Pending& p : radars)
    if (p.radar) PaintRadar(dl, *p.radar, screenSize);
  textures_.EndFrame();
}

void UiPainter::PaintGraphic(ImDrawList& dl, Graphic& g, Vector2 screenSize) {
  RectTransform* rt = g.rectTransform();
  if (!rt) return;
  const GameObject& go = g.gameObject();
  const Rect rect = rt->ScreenRect(screenSize);
  const DrawRect r = ToDrawRect(rect, screenSize.y);
  Rect clip;
  const bool clipped = ScrollViewClip(go, screenSize, clip);
  if (clipped) {
    DrawRect c = ToDrawRect(clip, screenSize.y);
    // Passing true intersects this with the clip rectangle already in force. The push needs the
    // matching pop at the end, so a new early return in between would leave the clip on later
    // graphics.
    dl.PushClipRect(c.min, c.max, true);
  }
  const bool dim = Dimmed(go);
  if (auto* image = dynamic_cast<Image*>(&g)) {
    if (image->sprite && image->sprite->pixels) {
      const auto texture = static_cast<std::intptr_t>(textures_.TextureFor(image->sprite->pixels));
      dl.AddImage(reinterpret_cast<ImTextureID>(texture), r.min, r.max, {0, 0}, {1, 1}, PackColor(image->color, dim));
    } else {
      PaintShape(dl, r, *image, dim, screenSize.y / 1080.f);
    }
  } else if (auto* text = dynamic_cast<Text*>(&g)) {
    // The glyph scale is set before PopulateMesh builds the text; PaintMesh later applies the same
    // factor to the vertices.
    SetGlyphPixelsPerUnit(rt->ScaleFactor(screenSize));
    text->PopulateMesh(vh_, screenSize);
    vh_.FillMesh(mesh_);
    // Glyph vertices are relative to the pivot, so the pivot's screen position is their origin: a
    // rectangle at x 100, 200 wide, with pivot 0.5 gives 200.
    const Vector2 pivot{rect.x + rt->pivot.x * rect.width, rect.y + rt->pivot.y * rect.height};
    PaintMesh(dl, mesh_, pivot, rt->ScaleFactor(screenSize), screenSize.y);
  }
  if (const Slider* s = go.GetComponent<Slider>()) PaintSlider(dl, r, *s);
  if (const Toggle* t = go.GetComponent<Toggle>()) PaintToggle(dl, r, *t);
  if (clipped) dl.PopClipRect();
}

void UiPainter::PaintMesh(ImDrawList& dl, const UIMesh& mesh, Vector2 origin, float scale, float screenHeight) {
  if (mesh.indices.empty()) return;
  const int vertexCount = static_cast<int>(mesh.vertices.size());
  dl.PrimReserve(static_cast<int>(mesh.indices.size()), vertexCount);
  // Read after PrimReserve, which may begin a new vertex range, and before the writes below, which
  // advance the counter.
  const auto base = static_cast<ImDrawIdx>(dl._VtxCurrentIdx);
  for (const UIVertex& v : mesh.vertices) {
    ImVec2 p{origin.x + v.position.x * scale, screenHeight - (origin.y + v.position.y * scale)};
    dl.PrimWriteVtx(p, {v.uv0.x, v.uv0.y}, IM_COL32(v.color.r, v.color.g, v.color.b, v.color.a));
  }
  // An index outside the mesh falls back to vertex 0 instead of being skipped, because the number
  // of indices written must equal the number reserved.
  for (int i : mesh.indices) dl.PrimWriteIdx(static_cast<ImDrawIdx>(base + (i >= 0 && i < vertexCount ? i : 0)));
}
