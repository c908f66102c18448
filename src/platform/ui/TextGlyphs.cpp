/*
 * Turns a text into glyph quads, through the installed builder or else a fixed-advance layout.
 * That layout parses the markup into lines of glyphs, measures the lines to align the block in the
 * rectangle, then walks them top to bottom and emits the quads. GlyphBounds runs the same build
 * into a scratch mesh and boxes its vertices, so it measures what the current source lays out,
 * before any mesh effect.
 */
#include "platform/ui/TextGlyphs.h"

#include <string_view>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace {

struct Glyph {
  Color32 color;
  float size;
  bool visible;
};
using Line = std::vector<Glyph>;

// UTF-8 continuation bytes have the form 10xxxxxx; skipping them gives one glyph per code point,
// so a three-byte character counts once.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::vector<Line> SplitIntoLines(const Text& text) {
  // Starting with one line keeps lines.back() valid and makes an empty text one empty line.
  std::vector<Line> lines(1);
  for (const TextRun& run : ParseRichText(text.text, text.supportRichText)) {
    Color32 color = Color32::FromColor(run.color.value_or(text.color));
    float size = static_cast<float>(run.size > 0 ? run.size : text.fontSize);
    for (char c : run.text) {
      if (c == '\n') {
        lines.emplace_back();
      } else if (!IsContinuationByte(c)) {
        lines.back().push_back({color, size, c != ' ' && c != '\t' && c != '\r'});
      }
    }
  }
  return lines;
}

float LineWidth(const Line& line) {
  float w = 0;
  for (const Glyph& g : line) w += g.size * 0.5f;
  return w;
}

float LineHeight(const Line& line, float fallback) {
  // An empty line has no glyph to measure, so it takes the text's own font size and blank lines
  // keep their height.
  float h = line.empty() ? fallback : 0;
  for (const Glyph& g : line) h = std::max(h, g.size);
  return h;
}

// 0 left/lower, 0.5 centre/middle, 1 right/upper, from the anchor's position in its enum.
float HorizontalFactor(TextAnchor a) { return static_cast<int>(a) % 3 * 0.5f; }
float VerticalFactor(TextAnchor a) { return 1.f - static_cast<int>(a) / 3 * 0.5f; }

}  // namespace

TextGlyphs& TextGlyphs::current() { return Engine::Current().Service<TextGlyphs>(); }

void TextGlyphs::Build(const Text& text, const Rect& localRect, VertexHelper& vh) const {
  if (builder)
    builder(text, localRect, vh);
  else
    BuildFixedAdvanceGlyphs(text, localRect, vh);
}

void BuildFixedAdvanceGlyphs(const Text& text, const Rect& localRect, VertexHelper& vh) {
  std::vector<Line> lines = SplitIntoLines(text);
  const float fallback = static_cast<float>(text.fontSize);
  float blockHeight = 0;
  for (const Line& line : lines) blockHeight += LineHeight(line, fallback);

  // With a rectangle from y -50, 100 high, and a block of 28, top becomes 50 for upper, 14 for
  // middle and -22 for lower.
  float hx = HorizontalFactor(text.alignment), vy = VerticalFactor(text.alignment);
  // Upper: the block's top at the rectangle's top; lower: its bottom at the bottom.
  float top = localRect.y + blockHeight + (localRect.height - blockHeight) * vy;
  for (const Line& line : lines) {
    float height = LineHeight(line, fallback);
    float x = localRect.x + (localRect.width - LineWidth(line)) * hx;
    for (const Glyph& g : line) {
      float w = g.size * 0.5f;
      if (g.visible) {
        // Glyphs hang from the line's top, so mixed sizes on a line share their top edge, not a
        // baseline.
        float bottom = top - g.size;
        std::array<UIVertex, 4> quad;
        const Vector3 corners[4] = {{x, top, 0}, {x + w, top, 0}, {x + w, bottom, 0}, {x, bottom, 0}};
        const Vector4 uvs[4] = {{0, 1, 0, 0}, {1, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 0}};
        for (int i = 0; i < 4; ++i) {
          quad[static_cast<size_t>(i)].position = corners[i];
          quad[static_cast<size_t>(i)].uv0 = uvs[i];
          quad[static_cast<size_t>(i)].color = g.color;
        }
        vh.AddUIVertexQuad(quad);
      }
      x += w;
    }
    top -= height;
  }
}

std::optional<Rect> GlyphBounds(const Text& text, const Rect& localRect) {
  VertexHelper vh;
  TextGlyphs::current().Build(text, localRect, vh);
  if (vh.currentVertCount() == 0) return std::nullopt;
  UIVertex v;
  vh.PopulateUIVertex(v, 0);
  // Seeded from the first vertex, so the box is not stretched to include the origin.
  Vector2 lo(v.position), hi(v.position);
  for (int i = 1; i < vh.currentVertCount(); ++i) {
    vh.PopulateUIVertex(v, i);
    lo = glm::min(lo, Vector2(v.position));
    hi = glm::max(hi, Vector2(v.position));
  }
  return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}
