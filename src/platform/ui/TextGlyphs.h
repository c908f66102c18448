#pragma once
// Where a text's glyph quads come from. Headless, a fixed-advance layout stands in for a font:
// every character is a quad fontSize high and fontSize / 2 wide, lines are fontSize apart, and
// whitespace advances without a quad. The window installs a builder that emits the real glyphs
// of its font, in the same form: one quad per visible character, corners top-left, top-right,
// bottom-right, bottom-left, in the text's local space (canvas units from its pivot, y up).
#include <functional>
#include <optional>

#include "platform/ui/Rect.h"
#include "platform/ui/VertexHelper.h"

class Text;

// `localRect` is the text's rectangle relative to its pivot, in canvas units.
using GlyphQuadBuilder = std::function<void(const Text& text, const Rect& localRect, VertexHelper& vh)>;

// One per engine (Engine::Service).
class TextGlyphs {
 public:
  static TextGlyphs& current();

  // Empty: the fixed-advance layout.
  GlyphQuadBuilder builder;

  void Build(const Text& text, const Rect& localRect, VertexHelper& vh) const;
};

void BuildFixedAdvanceGlyphs(const Text& text, const Rect& localRect, VertexHelper& vh);

// The box around the glyph quads `text` gets in `localRect` from the current glyph source, in
// the same local space; none when no glyph shows. For layouts that size or check a text.
std::optional<Rect> GlyphBounds(const Text& text, const Rect& localRect);
