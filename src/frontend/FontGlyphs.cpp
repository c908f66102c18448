/*
 * Text becomes textured quads in stages: Shape flattens rich text into glyphs that each carry
 * their own font, scale and colour, Wrap cuts them into lines, and Build places the lines in the
 * rectangle while Emit writes the quads. FontGlyphBuilder wraps those stages in a callback holding
 * copies of the font pointers. AddUiFonts has to run first, since it fills and builds the atlas
 * the pointers lead into. The pixel density is shared state that picks which baked size is
 * sampled; positions stay in canvas units.
 */
#include "frontend/FontGlyphs.h"

#include <imgui.h>
#include <imgui_internal.h>  // ImTextCharFromUtf8

#include <filesystem>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace {
// Read while a text is shaped, so it must be set before the build. At 2 pixels per unit a 20-unit
// run asks for 40 pixels, takes the 72 bake and is scaled by 20/72.
float gPixelsPerUnit = 1;

// The font of the smallest size at least `pixels` high that has `c`; the largest that has it
// when none is large enough.
const ImFont* FontFor(const std::array<ImFont*, kFontBakeSizes.size()>& sizes, float pixels, ImWchar c,
                      const ImFontGlyph*& glyph) {
  // The loop relies on the sizes ascending. Wanting 200 pixels, an "e" stops at 288, while an
  // accented letter is absent from 144 and 288 and so keeps 72, the last size that had it.
  const ImFont* best = nullptr;
  glyph = nullptr;
  for (const ImFont* font : sizes) {
    // The built-in font fills only slot 0, so the other slots may be null.
    if (!font) continue;
    const ImFontGlyph* g = font->FindGlyphNoFallback(c);
    if (!g) continue;
    best = font;
    glyph = g;
    if (font->FontSize >= pixels) break;
  }
  // No size has the character: FindGlyph supplies the font's fallback glyph from the first slot.
  if (!best && sizes[0]) {
    best = sizes[0];
    glyph = best->FindGlyph(c);
  }
  return best;
}

// One shaped character. A null glyph marks a line break, and Wrap consumes it, so Advance and Emit
// can dereference the pointer unchecked.
struct Glyph {
  const ImFontGlyph* glyph;
  const ImFont* font;
  float scale;  // canvas units per atlas pixel
  float size;   // the run's font size, canvas units
  Color32 color;
  bool italic;
  bool space;
};

// While Wrap fills a line its width counts every blank; once Wrap returns, trailing blanks no
// longer count.
struct Line {
  std::vector<Glyph> glyphs;
  float width = 0;
  float height = 0;
};

// Decodes the character at i and moves i past it, by at least one byte, so the caller's loop ends
// whatever the bytes are.
unsigned NextCodepoint(const std::string& s, size_t& i) {
  unsigned c = 0;
  const char* begin = s.c_str() + i;
  int n = ImTextCharFromUtf8(&c, begin, s.c_str() + s.size());
  i += static_cast<size_t>(std::max(n, 1));
  return c;
}

std::vector<Glyph> Shape(const Text& text, const UiFonts& fonts) {
  std::vector<Glyph> out;
  for (const TextRun& run : ParseRichText(text.text, text.supportRichText)) {
    const bool bold = run.bold || text.fontStyle == FontStyle::Bold || text.fontStyle == FontStyle::BoldAndItalic;
    const bool italic = run.italic || text.fontStyle == FontStyle::Italic || text.fontStyle == FontStyle::BoldAndItalic;
    const auto& sizes = bold ? fonts.bold : fonts.regular;
    const float size = static_cast<float>(run.size > 0 ? run.size : text.fontSize);
    const Color32 color = Color32::FromColor(run.color.value_or(text.color));
    for (size_t i = 0; i < run.text.size();) {
      unsigned c = NextCodepoint(run.text, i);
      // Dropped so that "\r\n" gives one break and not a stray glyph as well.
      if (c == '\r') continue;
      const ImFontGlyph* g = nullptr;
      // A newline looks up a space instead, because a character that finds no font is skipped and
      // the break would be lost.
      const ImFont* font = FontFor(sizes, size * gPixelsPerUnit, static_cast<ImWchar>(c == '\n' ? ' ' : c), g);
      if (!font) continue;
      const float scale = size / font->FontSize;
      if (c == '\n') {
        out.push_back({nullptr, font, scale, size, color, italic, false});
        continue;
      }
      // Wrap would take a null glyph here for a line break.
      if (!g) continue;
      out.push_back({g, font, scale, size, color, italic, c == ' ' || c == '\t'});
    }
  }
  return out;
}

float Advance(const Glyph& g) { return g.glyph->AdvanceX * g.scale; }

// Greedy word wrap: a line breaks before the word that would cross maxWidth.
std::vector<Line> Wrap(const std::vector<Glyph>& glyphs, float maxWidth, float fallbackHeight) {
  std::vector<Line> lines(1);
  size_t wordStart = 0;  // index in the current line where the current word starts
  for (const Glyph& g : glyphs) {
    Line* line = &lines.back();
    if (!g.glyph) {
      lines.emplace_back();
      wordStart = 0;
      continue;
    }
    if (g.space) {
      line->glyphs.push_back(g);
      line->width += Advance(g);
      wordStart = line->glyphs.size();
      continue;
    }
    // A word that starts its line has wordStart 0 and is never split; it runs past the edge. With
    // maxWidth 100, a line holding 60 of earlier text and 35 of the current word cannot take a
    // glyph of 10: the 35 moves down and the new line becomes 45 wide.
    if (maxWidth > 0 && line->width + Advance(g) > maxWidth && wordStart > 0) {
      Line next;
      next.glyphs.assign(line->glyphs.begin() + static_cast<long>(wordStart), line->glyphs.end());
      line->glyphs.resize(wordStart);
      lines.push_back(std::move(next));
      // The push may have moved the vector's storage, so the old pointer cannot be used again.
      line = &lines.back();
      wordStart = 0;
      line->width = 0;
      for (const Glyph& w : line->glyphs) line->width += Advance(w);
    }
    line->glyphs.push_back(g);
    line->width += Advance(g);
  }
  // Trailing blanks stay in the line but leave its width, so right-aligned and centred text lines
  // up by its visible end. An empty line keeps the fallback height, which preserves blank lines.
  for (Line& line : lines) {
    line.height = line.glyphs.empty() ? fallbackHeight : 0;
    float trailing = 0;
    for (auto it = line.glyphs.rbegin(); it != line.glyphs.rend() && it->space; ++it) trailing += Advance(*it);
    line.width -= trailing;
    for (const Glyph& g : line.glyphs) line.height = std::max(line.height, g.size * 1.15f);
  }
  return lines;
}

// 0 left/lower, 0.5 centre/middle, 1 right/upper.
float HorizontalFactor(TextAnchor a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
// Anchors count in rows of three from the upper left: value 5 is column 2, row 1, giving 1 across
// and 0.5 up.
float VerticalFactor(TextAnchor a) { return 1.f - static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

void Emit(const Glyph& g, float penX, float lineTop, float lineHeight, VertexHelper& vh) {
  const ImFontGlyph& f = *g.glyph;
  if (!f.Visible || g.space) return;
  // The glyph's line box is centred in the line's height.
  float top = lineTop - (lineHeight - g.size * 1.15f) * 0.5f - g.size * 0.075f;
  float x0 = penX + f.X0 * g.scale, x1 = penX + f.X1 * g.scale;
  float y0 = top - f.Y0 * g.scale, y1 = top - f.Y1 * g.scale;  // y up: y0 is the glyph's top
  // Only the top corners shift, by a fifth of the glyph's height (4 units for 20), so the advance
  // to the next glyph is unchanged.
  float lean = g.italic ? (y0 - y1) * 0.2f : 0;
  const Vector3 corners[4] = {{x0 + lean, y0, 0}, {x1 + lean, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
  const Vector4 uvs[4] = {{f.U0, f.V0, 0, 0}, {f.U1, f.V0, 0, 0}, {f.U1, f.V1, 0, 0}, {f.U0, f.V1, 0, 0}};
  std::array<UIVertex, 4> quad;
  for (size_t i = 0; i < 4; ++i) {
    quad[i].position = corners[i];
    quad[i].uv0 = uvs[i];
    quad[i].color = g.color;
  }
  vh.AddUIVertexQuad(quad);
}

void Build(const UiFonts& fonts, const Text& text, const Rect& localRect, VertexHelper& vh) {
  const std::vector<Line> lines = Wrap(Shape(text, fonts), localRect.width, static_cast<float>(text.fontSize) * 1.15f);
  float blockHeight = 0;
  for (const Line& line : lines) blockHeight += line.height;
  const float hx = HorizontalFactor(text.alignment), vy = VerticalFactor(text.alignment);
  // The top edge of the first line, y up. For y -50, height 100 and a block of 40, upper gives 50,
  // middle 20 and lower -10. A block taller than the rectangle spills out on the side away from
  // its anchor.
  float top = localRect.y + blockHeight + (localRect.height - blockHeight) * vy;
  for (const Line& line : lines) {
    float x = localRect.x + (localRect.width - line.width) * hx;
    for (const Glyph& g : line.glyphs) {
      Emit(g, x, top, line.height, vh);
      x += Advance(g);
    }
    top -= line.height;
  }
}

// Returns false with `out` untouched when the file is missing, leaving the substitute to the
// caller.
bool AddFont(ImFontAtlas& atlas, const char* path, std::array<ImFont*, kFontBakeSizes.size()>& out) {
  if (!std::filesystem::exists(path)) {
    Debug::LogError(std::string("font missing: ") + path + "; using the built-in font");
    return false;
  }
  // Static because ImGui keeps the pointer and reads the range later, when the atlas is built.
  static const ImWchar kBasicLatin[] = {0x0020, 0x007E, 0};
  for (size_t i = 0; i < kFontBakeSizes.size(); ++i) {
    ImFontConfig config;
    // Oversampling only helps small glyphs land between pixels; large ones would just grow the atlas.
    config.OversampleH = kFontBakeSizes[i] < 40 ? 2 : 1;
    config.OversampleV = 1;
    const bool large = i + 2 >= kFontBakeSizes.size();
    out[i] = atlas.AddFontFromFileTTF(path, kFontBakeSizes[i], &config, large ? kBasicLatin : nullptr);
  }
  return true;
}

}  // namespace

void SetGlyphPixelsPerUnit(float pixelsPerUnit) { gPixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 1; }

UiFonts AddUiFonts(ImFontAtlas& atlas) {
  UiFonts fonts;
  if (!AddFont(atlas, kRegularFontPath, fonts.regular)) {
    ImFontConfig config;
    config.SizePixels = kFontBakeSize;
    fonts.regular = {};
    fonts.regular[0] = atlas.AddFontDefault(&config);
  }
  // Falls back to whatever regular holds by now, which may itself be the built-in font.
  if (!AddFont(atlas, kBoldFontPath, fonts.bold)) fonts.bold = fonts.regular;
  atlas.Build();  // glyphs measure from the first scene on, before the first frame is drawn
  return fonts;
}

GlyphQuadBuilder FontGlyphBuilder(UiFonts fonts) {
  return [fonts](const Text& text, const Rect& localRect, VertexHelper& vh) { Build(fonts, text, localRect, vh); };
}
